/*
 * Carries out the sort, hammer and fruit swap boosters on the board's shared cell list. Each one
 * plays its feedback first, changes the cells and publishes its used event last; sort and swap
 * wait for their animations before that, while the hammer starts the fall without waiting for it.
 * Sorting rewrites addresses, so it has to rebuild the creator's position index both before and
 * after dealing the cells out.
 */
#include "game/board/BoardBoosters.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/async/WhenAll.h"
#include "engine/random/IRandom.h"
#include "game/board/BaseBlockerItem.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/BoardController.h"
#include "game/board/BoardCreator.h"
#include "game/board/BoardFall.h"
#include "game/board/CellItemModel.h"
#include "game/state/GameModel.h"

namespace game {

namespace {

constexpr float kEntryStagger = 0.015f;

}  // namespace

BoardBoosters::BoardBoosters(BoardController& board, BoardCreator& boardCreator,
                             const BoardFall& refill, GameModel& gameModel,
                             engine::Scheduler& scheduler, engine::IRandom& random,
                             engine::IPublisher<FeelingEvent>& feelings,
                             engine::IPublisher<SortUsedEvent>& sortUsed,
                             engine::IPublisher<HammerUsedEvent>& hammerUsed,
                             engine::IPublisher<SwapFruitUsedEvent>& swapFruitUsed)
    : _board(board),
      _boardCreator(boardCreator),
      _refill(refill),
      _gameModel(gameModel),
      _scheduler(scheduler),
      _random(random),
      _feelingEventPublisher(feelings),
      _sortUsedEventPublisher(sortUsed),
      _hammerUsedEventPublisher(hammerUsed),
      _swapFruitUsedEventPublisher(swapFruitUsed) {}

engine::Task<void> BoardBoosters::SortBoard() {
    _feelingEventPublisher.Publish(FeelingEvent{PlaySound::Sort, HapticPreset::MediumImpact});
    // The cells are read only after this wait, so the sort works on the board as it stands once
    // the level runs.
    co_await _scheduler.WaitUntil([this] { return _board.IsLevelRunning(); });

    BoardController::Cells& cells = _board._cellItemModels();
    std::vector<std::pair<int, BoardController::Cells>> groups;
    for (const auto& cell : cells) {
        if (cell->IsLock || cell->IsEmpty) {
            continue;
        }
        // Groups keep the order in which their kinds first appear in the list, and that decides
        // which kind is dealt out first.
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&cell](const auto& g) { return g.first == cell->CellType; });
        if (it == groups.end()) {
            groups.push_back({cell->CellType, {cell}});
        } else {
            it->second.push_back(cell);
        }
    }
    BoardController::Cells sortedModelList;
    for (auto& [kind, group] : groups) {
        // Within a kind, lower values come first and equal ones keep their order.
        std::stable_sort(group.begin(), group.end(),
                         [](const auto& a, const auto& b) { return a->CellValue < b->CellValue; });
        for (const auto& cell : group) {
            // An address off the board gives up the old position; otherwise CellAt would still
            // report it as taken.
            cell->GridAddress = {-1.0f, -1.0f};
            sortedModelList.push_back(cell);
        }
    }
    // Now only the locked and empty cells hold board positions. Each position is visited once,
    // so a cell placed here never answers for a later one.
    _boardCreator.ReindexCells();

    std::vector<engine::Task<void>> tasks;
    int t = 0;
    auto deneme = [&](int i, int j) {
        const float row = static_cast<float>(i);
        const float column = static_cast<float>(j);
        // A position held by a locked or empty cell is passed over without using up a sorted cell.
        if (_boardCreator.CellAt(row, column) || t >= static_cast<int>(sortedModelList.size())) {
            return;
        }
        const auto& cell = sortedModelList[static_cast<std::size_t>(t)];
        cell->GridAddress = {row, column};
        // Each cell starts 0.015 s after the one before, so the eleventh waits 0.15 s.
        tasks.push_back(cell->SetItemSortPosition(static_cast<float>(t) * kEntryStagger));
        ++t;
    };
    for (int i = 0; i < _board._rowCount; ++i) {
        // Rows fill in alternating directions so that neighbours in the sorted list stay
        // neighbours on the board. With 3 free columns, cell 2 lands at (0, 2) and cell 3 right
        // above it at (1, 2).
        if (i % 2 == 0) {
            for (int j = 0; j < _board._columnCount; ++j) {
                deneme(i, j);
            }
        } else {
            for (int j = _board._columnCount - 1; j >= 0; --j) {
                deneme(i, j);
            }
        }
    }
    // Every column stays bottom row first, as the fall needs.
    std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        // Within one column the distance from the origin grows with the row: in column 2, row 0
        // gives 2 and row 1 about 2.24.
        return a->GridAddress.Magnitude() < b->GridAddress.Magnitude();
    });
    // The addresses and the list order have both changed, so the index is rebuilt before anything
    // else looks up a cell.
    _boardCreator.ReindexCells();
    co_await engine::WhenAll(std::move(tasks));
    _sortUsedEventPublisher.Publish(SortUsedEvent{});
}

engine::Task<void> BoardBoosters::HammerTap(std::shared_ptr<CellItemModel> model) {
    _feelingEventPublisher.Publish(FeelingEvent{PlaySound::Hammer, HapticPreset::MediumImpact});
    // A free cell is cleared outright, whereas a covered one passes the hit to its blocker, and
    // the fall waits until that hit has finished.
    if (!model->IsLock) {
        model->ClearModel();
    } else if (model->BlockerItemModel) {
        // A locked cell without a blocker (only a bad file makes one) is left as it is.
        co_await model->BlockerItemModel->TakeDamage(1);
    }
    engine::Detach(_board.FallControl());
    _hammerUsedEventPublisher.Publish(HammerUsedEvent{});
}

engine::Task<void> BoardBoosters::HammerTap(engine::Handle<BaseBlockerItem> model) {
    _feelingEventPublisher.Publish(FeelingEvent{PlaySound::Hammer, HapticPreset::MediumImpact});
    if (BaseBlockerItem* view = model.Get()) {
        // Holds the view through the hit, which may destroy it. An empty handle skips the damage,
        // but the fall and the event still follow.
        auto keep = view->shared_from_this();
        co_await view->TakeDamage(1);
    }
    engine::Detach(_board.FallControl());
    _hammerUsedEventPublisher.Publish(HammerUsedEvent{});
    if (_gameModel.Tutorial() == 504) {
        _gameModel.SetTutorial(505);
    }
}

int BoardBoosters::SwapTarget(int tappedKind) {
    // A copy, because goals already met are erased from it and the real goals must stay.
    std::vector<GoalFruitData> open = _board._goalFruitCounts();
    for (const auto& tally : _board._currentFruitMergeCounts()) {
        auto it = std::find_if(open.begin(), open.end(), [&tally](const GoalFruitData& g) {
            return g.FruitType == tally.FruitType;
        });
        // A goal of 10 with a tally of 10 is met and drops out; a goal with no tally stays open.
        if (it != open.end() && tally.FruitCount >= it->FruitCount) {
            open.erase(it);
        }
    }
    // With no goal left to help, any usable kind other than the tapped one will do.
    if (_board._goalFruitCounts().empty() || open.empty()) {
        std::vector<int> kinds = _refill.UseableTypes();
        auto it = std::find(kinds.begin(), kinds.end(), tappedKind);
        if (it != kinds.end()) {
            kinds.erase(it);
        }
        if (kinds.empty()) {
            return tappedKind;  // nothing else to draw: the kind stays
        }
        // The draw relies on Int leaving out its upper bound, which keeps the index inside the
        // list.
        return kinds[static_cast<std::size_t>(_random.Int(0, static_cast<int>(kinds.size())))];
    }
    // What a goal still wants; a goal whose kind has no tally wants its whole count.
    auto deneme = [this](int kind) {
        int wanted = 0;
        for (const auto& g : _board._goalFruitCounts()) {
            if (g.FruitType == kind) {
                wanted = g.FruitCount;
                break;
            }
        }
        for (const auto& t : _board._currentFruitMergeCounts()) {
            if (t.FruitType == kind) {
                return wanted - t.FruitCount;
            }
        }
        return wanted;
    };
    std::stable_sort(open.begin(), open.end(),
                     [&deneme](const GoalFruitData& a, const GoalFruitData& b) {
                         return deneme(a.FruitType) < deneme(b.FruitType);
                     });
    // Reversing puts the most wanted kind first and, among equals, the one listed last: wants of
    // 3, 5 and 5 for kinds 1, 2 and 3 give the order 3, 2, 1.
    std::reverse(open.begin(), open.end());
    // Swapping a kind for itself would change nothing, so the runner-up is taken. If the tapped
    // kind is the only open goal, it is returned all the same.
    if (open.size() >= 2 && open.front().FruitType == tappedKind) {
        return open[1].FruitType;
    }
    return open.front().FruitType;
}

engine::Task<void> BoardBoosters::SwapFruitTap(std::shared_ptr<CellItemModel> cellItemModel) {
    _feelingEventPublisher.Publish(FeelingEvent{PlaySound::Swap, HapticPreset::MediumImpact});
    if (_gameModel.Tutorial() == 804) {
        _gameModel.SetTutorial(805);
    }
    // Read once up front, because the swap changes the kind of the tapped cell too.
    const int tapped = cellItemModel->CellType;
    const int target = SwapTarget(tapped);
    std::vector<engine::Task<void>> tasks;
    int k = 0;
    // Walks a copy of the list, so changes to the live one while swaps start cannot upset the
    // loop.
    for (const auto& cell : BoardController::Cells(_board._cellItemModels())) {
        if (cell->CellType == tapped) {
            // The delay counts matching cells rather than list positions, so the swaps ripple
            // evenly however the kind is scattered.
            tasks.push_back(cell->SetItemTypeSwap(target, static_cast<float>(k) * kEntryStagger));
            ++k;
        }
    }
    co_await engine::WhenAll(std::move(tasks));
    _swapFruitUsedEventPublisher.Publish(SwapFruitUsedEvent{});
}

}  // namespace game
