#pragma once

#include <memory>
#include <vector>

#include "engine/broker/IPublisher.h"
#include "game/state/GameEvents.h"

namespace game {

class BoardController;
class CellItemModel;
class GameModel;
class IGoalCompletion;

// The board controller's level-end check and top-grade report. The check decides, in this
// order: won (only while the level runs), out of moves, no decision while a cell waits for a
// refill, a merge is possible, no merge. The report hands every top-grade fruit not under a
// blocker to the baskets, grouped by kind.
class BoardLevelEnd {
  public:
    using Cells = std::vector<std::shared_ptr<CellItemModel>>;

    BoardLevelEnd(BoardController& board, GameModel& gameModel, IGoalCompletion& goalCompletion,
                  engine::IPublisher<CloseFailRestartEvent>& closeFailRestart,
                  engine::IPublisher<MaxLevelListEvent>& maxLevelList);

    void LevelEndControl();
    bool IsMatchableCell(const std::shared_ptr<CellItemModel>& model);
    void GetLevelEndGroup(const std::shared_ptr<CellItemModel>& model, Cells& list);
    void GetMaxLevelGroups();

  private:
    BoardController& _board;
    GameModel& _gameModel;
    IGoalCompletion& _goalCompletion;
    engine::IPublisher<CloseFailRestartEvent>& _closeFailRestartEventPublisher;
    engine::IPublisher<MaxLevelListEvent>& _maxLevelMergeEventPublisher;
};

}  // namespace game
