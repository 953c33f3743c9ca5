#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/broker/IPublisher.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/state/GameEvents.h"

namespace engine {
class Camera;
class Scheduler;
class TweenManager;
}  // namespace engine

namespace game {

class BoardController;
class BoardCreator;
class CellItem;
class CellItemModel;
class GameModel;
class ParticleContainer;

// The board controller's group search and merge: the group of equal fruit around a tapped cell,
// the spent move, one hit on each blocker beside the group, the flight into the tapped cell and
// the combined grades (a power-up when enough top grades come out). The other topics are
// reached through the controller.
class BoardMerge {
  public:
    using Cells = std::vector<std::shared_ptr<CellItemModel>>;

    BoardMerge(BoardController& board, BoardCreator& boardCreator, GameModel& gameModel,
               ParticleContainer& particles, engine::Scheduler& scheduler,
               engine::TweenManager& tweens, engine::Camera& camera,
               engine::IPublisher<FeelingEvent>& feelings);

    engine::Task<void> Select(std::shared_ptr<CellItemModel> model);
    void GetGroup(const std::shared_ptr<CellItemModel>& model, Cells& list);
    Cells GetNeighbours(const CellItemModel& model);
    bool IsUsableModel(const CellItemModel& model) const;
    static bool IsSameValue(const CellItemModel& obj1, const CellItemModel& obj2);
    void GetLockNeighbours(const CellItemModel& model, Cells& list);
    void UnlockNeighbours(const Cells& mergeList, const std::shared_ptr<CellItemModel>& mainModel);
    engine::Task<void> GetSelectMoveTasks(std::shared_ptr<CellItemModel> model, Cells list);
    engine::Task<void> SelectMover(engine::Handle<CellItem> cellItem, engine::Vector3 position);
    static Cells DistanceSort(const CellItemModel& mainModel, int count, const Cells& list);
    void CantMerge();
    void UnifiedCellValues(std::vector<int>& values) const;

  private:
    BoardController& _board;
    BoardCreator& _boardCreator;
    GameModel& _gameModel;
    ParticleContainer& _particleContainer;
    engine::Scheduler& _scheduler;
    engine::TweenManager& _tweens;
    engine::Camera& _camera;
    engine::IPublisher<FeelingEvent>& _feelingEventPublisher;
};

}  // namespace game
