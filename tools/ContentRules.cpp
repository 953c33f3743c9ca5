/*
 * Checks a level record for content problems and returns one readable message per finding, an
 * empty list meaning none. Check first asks the structural validator whether the record is sound,
 * then a Checker runs its rules in a fixed order, each appending to a shared message list. Rules
 * on single fields and goals run on any record and skip missing lists; the two that walk the
 * starting board and the blocker shapes run only on a record the validator accepted, since they
 * dereference its lists without testing them.
 */
#include "tools/ContentRules.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "app/scene/BoardLayout.h"
#include "game/state/FruitKinds.h"
#include "game/state/LevelValidator.h"

namespace tools {

namespace {

using Address = std::pair<int, int>;

constexpr int kMaxColumns = 9;
constexpr int kMaxRows = 10;

std::string Indexed(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

std::string Text(Address a) {
    return "[" + std::to_string(a.first) + ", " + std::to_string(a.second) + "]";
}

// A stream drops trailing zeros, so -0.5 reads as "-0.5" where std::to_string would give
// "-0.500000".
std::string Text(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Holds a reference to the level, which must outlive it, and collects messages as the rules run.
// Good for one Run, because that moves the list out.
class Checker {
  public:
    Checker(const game::WrapperLevelData& level, const std::string& fileName)
        : level_(level), prefix_(fileName.empty() ? "" : fileName + ": ") {}

    // Pass true only when the validator found nothing: StartingBoard and BlockerShapes rely on the
    // lists and addresses being present. The call order is the order of the messages.
    std::vector<std::string> Run(bool boardValid) {
        Size();
        Baskets();
        Counts();
        Weights();
        Goals();
        Grades();
        if (boardValid) {
            StartingBoard();
            BlockerShapes();
        }
        // A member is not moved implicitly on return; without std::move the list would be copied.
        return std::move(messages_);
    }

  private:
    void Add(const std::string& entry, const std::string& text) {
        messages_.push_back(prefix_ + entry + ": " + text);
    }

    void Size() {
        if (level_.ColumnCount > kMaxColumns) {
            Add("ColumnCount", "is " + std::to_string(level_.ColumnCount) +
                                   "; a board has at most " + std::to_string(kMaxColumns) +
                                   " columns");
        }
        if (level_.RowCount > kMaxRows) {
            Add("RowCount", "is " + std::to_string(level_.RowCount) + "; a board has at most " +
                                std::to_string(kMaxRows) + " rows");
        }
    }

    void Baskets() {
        if (level_.BasketCount < 1) {
            Add("BasketCount",
                "is " + std::to_string(level_.BasketCount) + "; a level needs at least 1 basket");
        }
        // Summed in 64 bits because two large ints could overflow. A negative BasketSellCount
        // counts as 0, so 3 and -2 make 3 baskets and cannot hide one that does not fit.
        const std::int64_t baskets =
            static_cast<std::int64_t>(level_.BasketCount) + std::max(0, level_.BasketSellCount);
        const int room = app::scene::MaxBasketsInRow(level_.ColumnCount);
        if (baskets > room) {
            Add("BasketCount",
                "BasketCount " + std::to_string(level_.BasketCount) + " and BasketSellCount " +
                    std::to_string(level_.BasketSellCount) + " make " + std::to_string(baskets) +
                    " baskets; the row under " + std::to_string(level_.ColumnCount) +
                    " columns holds " + std::to_string(room));
        }
    }

    void Counts() {
        if (level_.MoveCount < 1) {
            Add("MoveCount",
                "is " + std::to_string(level_.MoveCount) + "; a level needs at least 1 move");
        }
        if (level_.GoalFruits) {
            for (std::size_t i = 0; i < level_.GoalFruits->size(); ++i) {
                const int count = (*level_.GoalFruits)[i].FruitCount;
                if (count < 1) {
                    Add(Indexed("GoalFruits", i),
                        "FruitCount is " + std::to_string(count) + "; a goal asks for at least 1");
                }
            }
        }
        if (level_.GoalBlockers) {
            for (std::size_t i = 0; i < level_.GoalBlockers->size(); ++i) {
                const int count = (*level_.GoalBlockers)[i].BlockerCount;
                if (count < 1) {
                    Add(Indexed("GoalBlockers", i), "BlockerCount is " + std::to_string(count) +
                                                        "; a goal asks for at least 1");
                }
            }
        }
    }

    void Weights() {
        const std::pair<const char*, int> percents[] = {
            {"NeighbourTypePossibility", level_.NeighbourTypePossibility},
            {"NeighbourValuePossibility", level_.NeighbourValuePossibility},
        };
        for (const auto& [name, value] : percents) {
            if (value < 0) {
                Add(name, "is " + std::to_string(value) + "; a weight cannot be negative");
            }
        }
        // Kept apart from the table above because this weight is a float and needs its own Text
        // formatting.
        if (level_.DummyTypePossibility < 0.0f) {
            Add("DummyTypePossibility",
                "is " + Text(level_.DummyTypePossibility) + "; a weight cannot be negative");
        }
    }

    void Goals() {
        // Reported only when both lists are present and empty; one goal in either is enough.
        if (level_.GoalFruits && level_.GoalBlockers && level_.GoalFruits->empty() &&
            level_.GoalBlockers->empty()) {
            Add("GoalFruits",
                "neither GoalFruits nor GoalBlockers holds a goal; a level needs "
                "at least one");
        }
        if (level_.GoalFruits) {
            // Maps each kind to the first entry that asks for it. emplace leaves an existing key
            // alone, so with the same kind at 0, 2 and 5 both later entries are reported against
            // 0.
            std::map<int, std::size_t> first;
            for (std::size_t i = 0; i < level_.GoalFruits->size(); ++i) {
                const int kind = (*level_.GoalFruits)[i].FruitType;
                const auto [it, added] = first.emplace(kind, i);
                if (!added) {
                    Add(Indexed("GoalFruits", i), "kind " + std::to_string(kind) +
                                                      " is a goal already in " +
                                                      Indexed("GoalFruits", it->second));
                }
            }
        }
        if (level_.GoalBlockers) {
            std::map<int, std::size_t> first;
            for (std::size_t i = 0; i < level_.GoalBlockers->size(); ++i) {
                const game::GoalBlockerData& goal = (*level_.GoalBlockers)[i];
                const auto [it, added] = first.emplace(goal.BlockerType, i);
                if (!added) {
                    Add(Indexed("GoalBlockers", i),
                        "blocker code " + std::to_string(goal.BlockerType) +
                            " is a goal already in " + Indexed("GoalBlockers", it->second));
                    // A repeated goal is reported as a repeat and not also measured against the
                    // board.
                    continue;
                }
                if (!level_.BlockDatas) {
                    continue;
                }
                // Counts BlockDatas entries, not cells: a blocker over four cells counts once. A
                // goal of 3 with two such entries is reported.
                const auto onBoard =
                    std::count_if(level_.BlockDatas->begin(), level_.BlockDatas->end(),
                                  [&goal](const game::BlockData& b) {
                                      return b.BlockerType == goal.BlockerType;
                                  });
                if (goal.BlockerCount > onBoard) {
                    Add(Indexed("GoalBlockers", i),
                        "BlockerCount is " + std::to_string(goal.BlockerCount) +
                            ", but BlockDatas holds " + std::to_string(onBoard) +
                            " blockers of code " + std::to_string(goal.BlockerType));
                }
            }
        }
    }

    void Grades() {
        if (!level_.DummyValueList || level_.DummyValueList->empty()) {
            return;
        }
        const auto& grades = *level_.DummyValueList;
        // One lower grade is enough to pass, however many top grades stand beside it.
        if (std::none_of(grades.begin(), grades.end(), [](int g) { return g < game::kTopGrade; })) {
            Add("DummyValueList", "holds no grade below the top grade " +
                                      std::to_string(game::kTopGrade) +
                                      "; refills of the top grade alone never settle");
        }
    }

    void StartingBoard() {
        // What each cell holds once later entries have overridden earlier ones, and the entry
        // that set it.
        std::map<Address, std::size_t> entryOf;
        const auto& cells = *level_.GridDatas;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto& a = *cells[i].GridAddress;
            // Plain assignment lets the later entry win: if entries 1 and 4 name the same address,
            // 4 stays and messages cite it.
            entryOf[{a[0], a[1]}] = i;
        }
        std::set<Address> covered;
        for (const game::BlockData& b : *level_.BlockDatas) {
            for (const game::GridPositions& p : *b.GridPositions) {
                covered.insert({(*p.Address)[0], (*p.Address)[1]});
            }
        }
        // Gives the entry in force at an address, or null when no entry sets it or a blocker
        // covers it. The pointer goes into cells, which does not change here.
        auto free = [&](Address a) -> const game::GridData* {
            const auto it = entryOf.find(a);
            if (it == entryOf.end() || covered.count(a) > 0) {
                return nullptr;
            }
            return &cells[it->second];
        };
        // Accepts null on either side, so a neighbour past the board's edge needs no bounds check.
        // The range tests leave out the empty code -1 and fruit at the top grade.
        auto merges = [](const game::GridData* a, const game::GridData* b) {
            return a != nullptr && b != nullptr && a->CellType >= 0 &&
                   a->CellType < game::kFruitKindCount && a->CellValue >= 1 &&
                   a->CellValue < game::kTopGrade && a->CellType == b->CellType &&
                   a->CellValue == b->CellValue;
        };
        bool anyMerge = false;
        for (const auto& [a, entry] : entryOf) {
            const game::GridData* cell = free(a);
            if (cell == nullptr) {
                continue;
            }
            if (cell->CellType == -1) {
                Add(Indexed("GridDatas", entry),
                    "the cell " + Text(a) + " is empty and no blocker covers it");
            }
            // Looking one row and one column ahead covers all four sides, since the loop visits
            // both cells of a pair: [2, 3] and [3, 3] are matched from [2, 3]. Once a merge is
            // found the comparisons are skipped, but the loop goes on to report empty cells.
            anyMerge = anyMerge || merges(cell, free({a.first + 1, a.second})) ||
                       merges(cell, free({a.first, a.second + 1}));
        }
        if (!anyMerge) {
            Add("GridDatas",
                "no group merges at the start; a level needs two equal fruit side by "
                "side below the top grade and free of blockers");
        }
    }

    // A blocker's picture is stretched over the rectangle around its cells.
    void BlockerShapes() {
        const auto& blockers = *level_.BlockDatas;
        for (std::size_t i = 0; i < blockers.size(); ++i) {
            const auto& cells = *blockers[i].GridPositions;
            // Extreme starting values let the first cell set all four bounds.
            int top = INT32_MIN;
            int bottom = INT32_MAX;
            int left = INT32_MAX;
            int right = INT32_MIN;
            for (const game::GridPositions& p : cells) {
                top = std::max(top, (*p.Address)[0]);
                bottom = std::min(bottom, (*p.Address)[0]);
                right = std::max(right, (*p.Address)[1]);
                left = std::min(left, (*p.Address)[1]);
            }
            // Widened before subtracting so that distant cells cannot overflow an int. The + 1
            // counts both ends: cells [0, 0], [0, 1] and [1, 0] span 2 by 2, so three cells
            // against an area of 4 are reported.
            const std::int64_t area = (static_cast<std::int64_t>(top) - bottom + 1) *
                                      (static_cast<std::int64_t>(right) - left + 1);
            if (static_cast<std::int64_t>(cells.size()) != area) {
                Add(Indexed("BlockDatas", i),
                    "its " + std::to_string(cells.size()) +
                        " cells do not fill a rectangle; a blocker is drawn over the "
                        "rectangle around its cells");
            }
        }
    }

    const game::WrapperLevelData& level_;
    const std::string prefix_;
    std::vector<std::string> messages_;
};

}  // namespace

std::vector<std::string> ContentRules::Check(const game::WrapperLevelData& level,
                                             const std::string& fileName) {
    // Only whether the validator found something matters here; its messages are not passed on, so
    // a caller who wants them must run it separately.
    const bool boardValid = game::LevelValidator::Validate(level, fileName).empty();
    return Checker(level, fileName).Run(boardValid);
}

}  // namespace tools
