#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/broker/IPublisher.h"
#include "game/state/GameEvents.h"

namespace engine {
class Scheduler;
}

namespace game {

class BoardController;
class BoardCreator;
class CellItemModel;
class ParticleContainer;

// The board controller's power-ups: TNT blasts the eight cells around it at once, Blender the
// cells of its row and column in rings, one ring every 0.1 s. A blast hits a blocker, fires a
// power-up (a chain) or clears fruit below the top grade; busy cells are left alone.
class BoardPowerUps {
  public:
    using Cells = std::vector<std::shared_ptr<CellItemModel>>;

    BoardPowerUps(BoardController& board, BoardCreator& boardCreator, ParticleContainer& particles,
                  engine::Scheduler& scheduler, engine::IPublisher<FeelingEvent>& feelings);

    engine::Task<void> UsePowerUp(std::shared_ptr<CellItemModel> model);
    engine::Task<void> TNT(std::shared_ptr<CellItemModel> model);
    Cells GetTNTNeighbours(const CellItemModel& model);
    engine::Task<void> Blender(std::shared_ptr<CellItemModel> model);
    engine::Task<void> BlenderTask(std::shared_ptr<CellItemModel> val, float waitTime);

  private:
    void Blast(const std::shared_ptr<CellItemModel>& target);

    BoardController& _board;
    BoardCreator& _boardCreator;
    ParticleContainer& _particleContainer;
    engine::Scheduler& _scheduler;
    engine::IPublisher<FeelingEvent>& _feelingEventPublisher;
};

}  // namespace game
