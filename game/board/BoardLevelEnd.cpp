/*
 * Decides what the settled board means for the level and reports fruits that reached the top
 * grade. LevelEndControl stops at the first outcome that applies and announces it through the
 * controller's events or a publisher. To look for a possible merge it grows a group from each
 * candidate cell, using the controller's neighbour and group searches, without changing any cell.
 * GetMaxLevelGroups is independent of that check; BoardMerge::Select calls it after a merge.
 */
#include "game/board/BoardLevelEnd.h"

#include <algorithm>

#include "game/board/BoardController.h"
#include "game/board/CellItemModel.h"
#include "game/board/IGoalCompletion.h"
#include "game/state/GameModel.h"

namespace game {

BoardLevelEnd::BoardLevelEnd(BoardController& board, GameModel& gameModel,
                             IGoalCompletion& goalCompletion,
                             engine::IPublisher<CloseFailRestartEvent>& closeFailRestart,
                             engine::IPublisher<MaxLevelListEvent>& maxLevelList)
    : _board(board),
      _gameModel(gameModel),
      _goalCompletion(goalCompletion),
      _closeFailRestartEventPublisher(closeFailRestart),
      _maxLevelMergeEventPublisher(maxLevelList) {}

void BoardLevelEnd::LevelEndControl() {
    // Tested before the move count, so a goal completed with the last move is a win.
    if (_board.IsLevelRunning() && _goalCompletion.IsGoalCompleted()) {
        _closeFailRestartEventPublisher.Publish(CloseFailRestartEvent{});
        _board.OnLevelCompleted.Invoke();
        return;
    }
    if (_gameModel.MoveCount() <= 0) {
        _board.OnNoMoveCount.Invoke();
        return;
    }
    const Cells cells = _board._cellItemModels();
    for (const auto& cell : cells) {
        if (cell->IsEmpty && !cell->Item) {
            return;  // the board waits for a fall or a refill
        }
    }
    for (const auto& cell : cells) {
        // A top-grade fruit can't be merged further, so it doesn't start a search. The group
        // search comes last because it is the costly part.
        if (!cell->IsLock && cell->CellValue < _board.maxLevel && IsMatchableCell(cell)) {
            _closeFailRestartEventPublisher.Publish(CloseFailRestartEvent{});
            return;
        }
    }
    _board.OnNoMerge.Invoke();
}

// With a mergeValue of 3, a cell and two connected equals are enough.
bool BoardLevelEnd::IsMatchableCell(const std::shared_ptr<CellItemModel>& model) {
    Cells list;
    GetLevelEndGroup(model, list);
    return static_cast<int>(list.size()) >= _board.mergeValue;
}

void BoardLevelEnd::GetLevelEndGroup(const std::shared_ptr<CellItemModel>& model, Cells& list) {
    auto listed = [&list](const std::shared_ptr<CellItemModel>& cell) {
        return std::find(list.begin(), list.end(), cell) != list.end();
    };
    if (!listed(model)) {
        list.push_back(model);
    }
    // Unlike the merge's search, this first ring does not ask the neighbour to be usable.
    Cells batch;
    // A neighbour still flagged IsRunnig is therefore counted, although GetGroup would pass over
    // it.
    for (const auto& n : _board.GetNeighbours(*model)) {
        if (n->Item && !n->IsLock && _board.IsSameValue(*n, *model) && !listed(n)) {
            list.push_back(n);
            batch.push_back(n);
        }
    }
    // All searches share one list, so a cell reachable through two neighbours is counted once.
    for (const auto& n : batch) {
        _board.GetGroup(n, list);
    }
}

// Groups by kind across the whole board, adjacent or not: two of kind 1 and one of kind 3 make two
// groups. The event is published even when there are none.
void BoardLevelEnd::GetMaxLevelGroups() {
    std::vector<MaxLevelListEvent::Group> groups;
    for (const auto& cell : _board._cellItemModels()) {
        if (cell->CellValue != _board.maxLevel || cell->BlockerItemModel) {
            continue;
        }
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&cell](const auto& g) { return g.second == cell->CellType; });
        if (it == groups.end()) {
            groups.push_back({{cell}, cell->CellType});
        } else {
            it->first.push_back(cell);
        }
    }
    _maxLevelMergeEventPublisher.Publish(MaxLevelListEvent(std::move(groups)));
}

}  // namespace game
