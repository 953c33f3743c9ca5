/*
 * Settles the board after cells are cleared and then fills the gaps. FallControl waits until no
 * cell is flagged busy, moves cell contents towards smaller row numbers, waits for those moves and
 * calls GridFeed. GridFeed fills free cells one at a time: CellFeed collects the groups around a
 * cell, GetType picks a kind from them, GetValue picks a grade to suit that kind, and ItemSpawn
 * creates the view. During a fall the cell models change hands before the animation starts, so
 * later steps read the new layout while views are still moving.
 */
#include "game/board/BoardFall.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/async/WhenAll.h"
#include "engine/random/IRandom.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/BoardController.h"
#include "game/board/BoardCreator.h"
#include "game/board/CellItemModel.h"

namespace game {

BoardFall::BoardFall(BoardController& board, BoardCreator& boardCreator,
                     engine::Scheduler& scheduler, engine::IRandom& random)
    : _board(board), _boardCreator(boardCreator), _scheduler(scheduler), _random(random) {}

// References handed out earlier by UseableTypes or DummyValues belong to the previous record, so
// don't keep them across this call.
void BoardFall::LoadLevel(std::shared_ptr<WrapperLevelData> levelData) {
    _levelData = std::move(levelData);
}

// Without a record or list this returns the empty member, not a temporary, so the reference stays
// valid as long as this object.
const std::vector<int>& BoardFall::DummyValues() const {
    return _levelData && _levelData->DummyValueList ? *_levelData->DummyValueList : noInts_;
}

const std::vector<int>& BoardFall::UseableTypes() const {
    return _levelData && _levelData->UseableTypes ? *_levelData->UseableTypes : noInts_;
}

// --- fall ----------------------------------------------------------------------------------

bool BoardFall::NoCellBusy() {
    const Cells& cells = _board._cellItemModels();
    return std::none_of(cells.begin(), cells.end(), [](const auto& c) { return c->IsRunnig; });
}

engine::Task<void> BoardFall::FallControl() {
    // BoardMerge::Select keeps IsRunnig set on its cell until its results are done, so a fall
    // started by one merge waits for another still in progress.
    co_await _scheduler.WaitUntil([this] { return NoCellBusy(); });
    const Cells cells = _board._cellItemModels();
    std::vector<engine::Task<void>> tasks;
    tasks.reserve(cells.size());
    // List order matters, because FreeRunBelow stops at an occupied cell: with items in rows 3 and
    // 2 above an empty row 1, the item in row 3 finds room only once row 2 has been vacated.
    for (const auto& cell : cells) {
        tasks.push_back(FallObject(cell));
    }
    // The refill must come after the awaited falls, or it would fill gaps that items above are
    // about to take.
    co_await engine::WhenAll(std::move(tasks));
    GridFeed();
}

// Counts free cells straight down, where down is a smaller x. From row 5 with rows 4 and 3 free
// and row 2 occupied it returns 2. A missing cell, such as one past the board's edge, ends the run
// like an occupied or locked one.
int BoardFall::FreeRunBelow(const CellItemModel& cell) const {
    int run = 0;
    for (;;) {
        auto below = _boardCreator.CellAt(cell.GridAddress.x - static_cast<float>(run + 1),
                                          cell.GridAddress.y);
        if (!below || !below->IsEmpty || below->IsLock) {
            return run;
        }
        ++run;
    }
}

engine::Task<void> BoardFall::FallObject(std::shared_ptr<CellItemModel> model) {
    if (model->IsEmpty) {
        co_return;
    }
    if (!model->IsLock) {
        const int drop = FreeRunBelow(*model);
        if (drop == 0) {
            co_return;
        }
        auto target = _boardCreator.CellAt(model->GridAddress.x - static_cast<float>(drop),
                                           model->GridAddress.y);
        CellItemTransfer(target, model);
        co_await target->SetItemPosition(engine::Ease::OutBounce, false);
        co_return;
    }
    // A locked cell falls only with its blocker, and the blocker only as a whole: by the
    // shortest free run under it over its columns.
    std::shared_ptr<BlockerItemModel> blocker = model->BlockerItemModel;
    // A locked cell with no blocker to carry it stays where it is.
    if (!blocker || blocker->CellItemModels.empty()) {
        co_return;
    }
    // Negative means no column has been measured yet, which keeps a real run of 0 from being
    // mistaken for the starting value.
    int drop = -1;
    for (const auto& cell : blocker->CellItemModels) {
        auto below = _boardCreator.CellAt(cell->GridAddress.x - 1.0f, cell->GridAddress.y);
        // Measuring from here would give 0, as the blocker's own locked cell lies below, and would
        // pin the blocker in place. With lowest cells that have runs of 3 and 1, the blocker drops
        // by 1.
        if (below && below->BlockerItemModel == blocker) {
            continue;  // not the lowest of its column
        }
        const int run = FreeRunBelow(*cell);
        drop = drop < 0 ? run : std::min(drop, run);
    }
    // Other cells of the same blocker reach this point too. Once it has dropped, the column that
    // set the limit has no room left, so it doesn't drop again unless more space opens below.
    if (drop <= 0) {
        co_return;
    }
    BlockerItemModel::Cells& covered = blocker->CellItemModels;
    // Lowest cells go first so that each target is vacated before it is written. For rows 3 and 4
    // with a drop of 1, row 3 moves to row 2, then row 4 to row 3; the reverse order would
    // overwrite row 3.
    std::stable_sort(covered.begin(), covered.end(), [](const auto& a, const auto& b) {
        return a->GridAddress.x < b->GridAddress.x;
    });
    for (auto& cell : covered) {
        auto target = _boardCreator.CellAt(cell->GridAddress.x - static_cast<float>(drop),
                                           cell->GridAddress.y);
        auto from = cell;
        CellItemTransfer(target, from);
        engine::Detach(target->SetItemPosition(engine::Ease::OutBounce, false));
        // The blocker must list the cells it now covers, since the next fall measures its free
        // runs from these entries.
        cell = target;
    }
    // The covered cells' own moves are detached, so the fall waits for the blocker's move alone.
    co_await blocker->SetItemPosition(engine::Ease::OutBounce);
}

void BoardFall::CellItemTransfer(const std::shared_ptr<CellItemModel>& newModel,
                                 const std::shared_ptr<CellItemModel>& oldModel) {
    // Read before TakeItemOf, so the flag written to the new cell can't depend on what that call
    // does to the old one.
    const bool wasEmpty = oldModel->IsEmpty;
    newModel->TakeItemOf(*oldModel);
    newModel->IsEmpty = wasEmpty;
}

// --- refill --------------------------------------------------------------------------------

void BoardFall::GridFeed() {
    // Collected before any spawn, because spawning changes the very state this test reads. A cell
    // filled early can then serve as a neighbour for those fed after it.
    Cells empty;
    for (const auto& cell : _board._cellItemModels()) {
        if (cell->IsEmpty && !cell->Item && !cell->IsLock && !cell->BlockerItemModel) {
            empty.push_back(cell);
        }
    }
    for (const auto& cell : empty) {
        CellFeed(cell);
    }
    // Runs even when nothing needed filling, and after the spawns, because the check makes no
    // merge decision while a cell is empty.
    _board.LevelEndControl();
}

// Wider than the merge's IsUsableModel: top-grade and busy fruits count here as well. Kinds above
// 100, which Select handles as power-ups, don't influence a refill.
bool BoardFall::IsSelectableNeighbour(const CellItemModel& model) {
    return !model.IsEmpty && model.Item && model.CellValue >= 1 && model.CellType >= 0 &&
           model.CellType <= 100 && !model.IsLock;
}

void BoardFall::CellFeed(const std::shared_ptr<CellItemModel>& cellItemModel) {
    Feed feed;
    for (const auto& n : _board.GetNeighbours(*cellItemModel)) {
        if (!IsSelectableNeighbour(*n)) {
            continue;
        }
        // Two neighbours in one connected group count once. Two separate groups of the same kind
        // both add an entry, which gives that kind two chances in GetType.
        const bool known = std::any_of(
            feed.neighbourGroupList.begin(), feed.neighbourGroupList.end(),
            [&n](const Cells& g) { return std::find(g.begin(), g.end(), n) != g.end(); });
        if (known) {
            continue;
        }
        Cells group;
        _board.GetGroup(n, group);
        feed.neighbourGroupList.push_back(std::move(group));
        feed.neighbourTypeList.push_back(n->CellType);
    }
    const int kind = GetType(feed);
    const int grade = GetValue(feed, kind);
    ItemSpawn(cellItemModel, kind, grade);
}

// With no groups nearby, draws from the usable kinds. Otherwise a low r1 keeps to the neighbours'
// kinds and a high one avoids them: usable 1, 2, 3 beside a group of kind 2 leaves 1 and 3. If
// avoiding them leaves nothing, the full usable list is restored.
int BoardFall::GetType(const Feed& feed) {
    const int r1 = _random.Int(0, 100);
    const std::vector<int>& usable = UseableTypes();
    std::vector<int> candidates;
    if (feed.neighbourTypeList.empty()) {
        candidates = usable;
    } else if (r1 <= _board._neighbourTypePossibility) {
        candidates = feed.neighbourTypeList;
    } else {
        candidates = usable;
        for (int t : feed.neighbourTypeList) {
            auto it = std::find(candidates.begin(), candidates.end(), t);
            if (it != candidates.end()) {
                candidates.erase(it);
            }
        }
        if (candidates.empty()) {
            candidates = usable;
        }
    }
    const int index = GetPossibilityListIndex(GetTypePossibilityList(candidates));
    // Only a level without usable kinds leaves nothing to pick; its refills are kind 0.
    return candidates.empty() ? 0 : candidates[static_cast<std::size_t>(index)];
}

std::vector<float> BoardFall::GetTypePossibilityList(const std::vector<int>& list) {
    std::vector<float> weights;
    weights.reserve(list.size());
    for (int type : list) {
        weights.push_back(GetTypePossibility(type));
    }
    return weights;
}

// Weights a kind by the share of its goal still open: 5 merged of 20 gives 0.75, 15 of 20 gives
// 0.25. A kind with no goal, no progress yet or a finished goal gets the controller's fixed
// weight.
float BoardFall::GetTypePossibility(int type) {
    const GoalFruitData* tally = nullptr;
    for (const auto& t : _board._currentFruitMergeCounts()) {
        if (t.FruitType == type) {
            tally = &t;
            break;
        }
    }
    const GoalFruitData* goal = nullptr;
    for (const auto& g : _board._goalFruitCounts()) {
        if (g.FruitType == type) {
            goal = &g;
            break;
        }
    }
    if (tally != nullptr && goal != nullptr && goal->FruitCount != 0 && tally->FruitCount != 0 &&
        tally->FruitCount < goal->FruitCount) {
        return 1.0f - static_cast<float>(tally->FruitCount) / static_cast<float>(goal->FruitCount);
    }
    return _board._dummyTypePossibility;
}

// Copies a grade from a nearby group, of the chosen kind when r3 is low and of another kind
// otherwise. If that side has no group, the grade comes from the level's list.
int BoardFall::GetValue(const Feed& feed, int type) {
    const std::vector<int>& grades = DummyValues();
    auto listed = [&grades](int v) {
        return std::find(grades.begin(), grades.end(), v) != grades.end();
    };
    std::vector<Cells> sameKind;
    std::vector<Cells> otherKind;
    for (const Cells& g : feed.neighbourGroupList) {
        // A group shares one kind and grade, so its first cell speaks for all. Grades outside the
        // level's list are skipped, which keeps refills from copying them.
        const CellItemModel& first = *g.front();
        if (!listed(first.CellValue)) {
            continue;
        }
        (first.CellType == type ? sameKind : otherKind).push_back(g);
    }
    const int r3 = _random.Int(0, 100);
    const std::vector<Cells>& chosen =
        r3 <= _board._neighbourValuePossibility ? sameKind : otherKind;
    if (chosen.empty()) {
        return GetRandomValue();
    }
    const int index = GetPossibilityListIndex(GetValuePossibilityList(chosen));
    return chosen[static_cast<std::size_t>(index)].front()->CellValue;
}

// Larger groups weigh more: sizes 3 and 1 give 0.75 and 0.25. Each group holds at least its
// starting cell, so the total isn't zero when it divides.
std::vector<float> BoardFall::GetValuePossibilityList(const std::vector<Cells>& list) {
    float total = 0.0f;
    for (const Cells& g : list) {
        total += static_cast<float>(g.size());
    }
    std::vector<float> weights;
    for (const Cells& g : list) {
        weights.push_back(static_cast<float>(g.size()) / total);
    }
    return weights;
}

// Weighted draw that needs no normalised weights. For 1.0, 0.5 and 0.5 the sum is 2.0; a draw of
// 1.2 passes the first, leaving 0.2, and stops at index 1.
int BoardFall::GetPossibilityListIndex(const std::vector<float>& possibilityList) {
    float sum = 0.0f;
    for (float w : possibilityList) {
        sum += w;
    }
    float r = _random.Float(0.0f, sum);
    for (std::size_t i = 0; i < possibilityList.size(); ++i) {
        if (r <= possibilityList[i]) {
            return static_cast<int>(i);
        }
        r -= possibilityList[i];
    }
    // Rounding can leave a small remainder after the last weight, which then takes the draw. An
    // empty list also yields 0, so callers check for entries before indexing.
    return possibilityList.empty() ? 0 : static_cast<int>(possibilityList.size()) - 1;
}

int BoardFall::GetRandomValue() {
    const std::vector<int>& grades = DummyValues();
    const int i = _random.Int(0, static_cast<int>(grades.size()));
    // Only a level without grades to draw leaves nothing: its refills are grade 1.
    return grades.empty() ? 1 : grades[static_cast<std::size_t>(i)];
}

void BoardFall::ItemSpawn(const std::shared_ptr<CellItemModel>& model, int type, int value) {
    if (model->Item) {
        return;
    }
    // Grades below 2, zero and negatives included, become 1.
    _boardCreator.ItemSpawn(model, type, value >= 2 ? value : 1);
    engine::Detach(model->SetItemPosition(engine::Ease::Linear, true));
}

}  // namespace game
