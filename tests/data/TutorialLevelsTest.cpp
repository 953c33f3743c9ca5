// What the tutorial's steps ask of the levels we ship, played on the headless board. The
// tutorial's own script is not used here: the board is looked at when the script looks at it,
// and tapped where the script's highlight points.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/board/BlockerItemModel.h"
#include "game/board/CellItem.h"
#include "game/state/GameEnums.h"
#include "game/ui/GamePlayPresenter.h"
#include "tests/support/BoardWorld.h"
#include "tools/Bot.h"
#include "tools/Playout.h"

namespace {

using game::BlockerType;
using game::CellItem;
using game::CellItemModel;
using testsupport::BoardWorld;

// The script's waits, as the engine waits for the float durations.
constexpr double kFade = static_cast<double>(0.4f);  // the dim's blink before each look-up
constexpr double kHandMove = 0.5;
// Level 1: the level flow starts the tutorial 0.1 s after the load, its first panel stays 0.5 s
// and the hand moves to (0, 3) before that cell's group lights up.
constexpr double kFirstLookUp = 0.1 + 0.5 + kHandMove;
// After the second merge the baskets are shown for 2 s, then the hand reappears for 0.75 s and
// moves to (0, 6).
constexpr double kThirdLookUp = kFade + 2.0 + 0.75 + kHandMove;

// A world on level `number` of the data folder, with the stored Level at that number.
class LevelWorld : public BoardWorld {
  public:
    explicit LevelWorld(int number) {
        Model().SetLevel(number);
        level = Model().GetLevelData(number);
    }

    void Open() {
        ASSERT_TRUE(level) << "no level file";
        loaded = Loop().clock().Time();
        LoadAndOpen(level);
    }

    void RunUntil(double time) {
        while (Loop().clock().Time() < time) {
            Tick();
        }
    }

    // The views of the group that the script lights up around the cell at (row, column).
    std::vector<engine::Handle<CellItem>> LookUp(int row, int column) {
        std::vector<engine::Handle<CellItem>> views;
        const auto cell = At(row, column);
        EXPECT_TRUE(cell && cell->Item) << "no view at (" << row << ", " << column << ")";
        if (!cell || !cell->Item) {
            return views;
        }
        for (const auto& member : Controller().GetGroup(cell)) {
            views.push_back(member->Item);
        }
        return views;
    }

    // Taps the cell that shows the view now; true when the tap started a merge.
    bool TapView(const engine::Handle<CellItem>& view) {
        for (const auto& cell : Creator().CellItemModels()) {
            if (cell->Item && cell->Item == view) {
                const int row = static_cast<int>(cell->GridAddress.x);
                const int column = static_cast<int>(cell->GridAddress.y);
                // A merge keeps the tapped cell busy until it lands; a lone fruit does not.
                return Tap(row, column) && cell->IsRunnig;
            }
        }
        ADD_FAILURE() << "the highlighted view is no longer on the board";
        return false;
    }

    int MergeableGroups() {
        int groups = 0;
        std::set<const CellItemModel*> seen;
        for (const auto& cell : Creator().CellItemModels()) {
            if (seen.count(cell.get()) > 0 || !Controller().IsUsableModel(*cell)) {
                continue;
            }
            const auto group = Controller().GetGroup(cell);
            for (const auto& member : group) {
                seen.insert(member.get());
            }
            groups += static_cast<int>(group.size()) >= Controller().mergeValue ? 1 : 0;
        }
        return groups;
    }

    std::shared_ptr<game::WrapperLevelData> level;
    double loaded = 0.0;
};

std::string Path(const std::vector<std::size_t>& choices) {
    std::string text = "taps at highlighted cells";
    for (const std::size_t c : choices) {
        text += " " + std::to_string(c);
    }
    return text;
}

// Plays level 1's course with the given choice of highlighted cell at each tap, as far as the
// choices go, and returns how many cells the next highlight lights (0 after the last tap).
std::size_t PlayCourse(const std::vector<std::size_t>& choices) {
    LevelWorld w(1);
    w.Open();
    w.RunUntil(w.loaded + kFirstLookUp);
    auto lit = w.LookUp(0, 3);
    w.Model().SetTutorial(103);
    struct Step {
        int waiting;
        int next;
    };
    // The code the board writes on each tap, and the one the script then waits at.
    const Step steps[] = {{104, 105}, {106, 107}, {108, -1}};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        EXPECT_GE(lit.size(), 2u) << "a highlight shows a group that merges";
        if (choices[i] >= lit.size()) {
            return 0;
        }
        EXPECT_TRUE(w.RunUntilIdle());
        EXPECT_TRUE(w.TapView(lit[choices[i]])) << "tap " << i + 1 << " merges";
        EXPECT_EQ(w.Model().Tutorial(), steps[i].waiting);
        const double tapped = w.Loop().clock().Time();
        if (i == 0) {
            w.RunUntil(tapped + kFade);
            lit = w.LookUp(0, 3);
        } else if (i == 1) {
            w.RunUntil(tapped + kFade);
            const auto& baskets = w.Baskets().BasketItemModels();
            EXPECT_TRUE(std::any_of(baskets.begin(), baskets.end(), [](const auto& b) {
                return b->ID() == 0;
            })) << "basket 0 is listed when the baskets are shown";
            w.RunUntil(tapped + kThirdLookUp);
            lit = w.LookUp(0, 6);
        } else {
            lit.clear();
        }
        w.Model().SetTutorial(steps[i].next);
    }
    if (choices.size() == 3) {
        EXPECT_TRUE(w.RunUntilIdle());
        EXPECT_EQ(w.wins, 0);
        EXPECT_FALSE(w.GamePlay()->IsGoalCompleted())
            << "the course leaves the goals to the player";
        EXPECT_GT(w.MergeableGroups(), 0) << "and a merge to make";
    }
    return lit.size();
}

void ExploreCourse(const std::vector<std::size_t>& choices) {
    SCOPED_TRACE(Path(choices));
    const std::size_t next = PlayCourse(choices);
    if (choices.size() == 3 || ::testing::Test::HasFailure()) {
        return;
    }
    for (std::size_t c = 0; c < next; ++c) {
        std::vector<std::size_t> further = choices;
        further.push_back(c);
        ExploreCourse(further);
    }
}

TEST(TutorialLevelsTest, LevelOneHoldsTheCourseForEveryCellTheHighlightsPointAt) {
    ExploreCourse({});
}

TEST(TutorialLevelsTest, LevelOneStartsWithTwoGroupsAtTheTutorialCellsAndAFreeBasket) {
    LevelWorld w(1);
    w.Open();
    EXPECT_GE(w.level->ColumnCount, 7);
    EXPECT_EQ(w.level->BasketSellCount, 0) << "no basket for sale";
    EXPECT_TRUE(w.Creator().BlockerItemModels().empty()) << "no blockers";
    const auto first = w.Controller().GetGroup(w.At(0, 3));
    const auto second = w.Controller().GetGroup(w.At(0, 6));
    EXPECT_GE(first.size(), 2u);
    EXPECT_GE(second.size(), 2u);
    for (const auto& cell : first) {
        EXPECT_EQ(std::count(second.begin(), second.end(), cell), 0) << "two different groups";
    }
    const auto& baskets = w.Baskets().BasketItemModels();
    const auto zero =
        std::find_if(baskets.begin(), baskets.end(), [](const auto& b) { return b->ID() == 0; });
    ASSERT_NE(zero, baskets.end());
    EXPECT_EQ((*zero)->BasketMoodEnum, game::BasketMoodEnum::Buy) << "basket 0 is usable";
}

// Every blocker code the levels before `number` place.
std::set<int> BlockersBefore(int number) {
    std::set<int> codes;
    for (int n = 1; n < number; ++n) {
        LevelWorld w(n);
        for (const auto& b : *w.level->BlockDatas) {
            codes.insert(b.BlockerType);
        }
    }
    return codes;
}

TEST(TutorialLevelsTest, LevelsTwoFourAndFifteenEachBringANewBlockerKindWithAGoalOnIt) {
    const std::pair<int, BlockerType> levels[] = {
        {2, BlockerType::BoxH1}, {4, BlockerType::Ice}, {15, BlockerType::Chain}};
    for (const auto& [number, kind] : levels) {
        SCOPED_TRACE("level " + std::to_string(number));
        const int code = static_cast<int>(kind);
        EXPECT_EQ(BlockersBefore(number).count(code), 0u) << "no earlier level has it";
        LevelWorld w(number);
        w.Open();
        const auto& blockers = w.Creator().BlockerItemModels();
        EXPECT_TRUE(std::any_of(blockers.begin(), blockers.end(),
                                [code](const auto& b) { return b->BlockerType == code; }));
        const auto& goals = *w.level->GoalBlockers;
        EXPECT_TRUE(std::any_of(goals.begin(), goals.end(),
                                [code](const auto& g) { return g.BlockerType == code; }));
    }
}

TEST(TutorialLevelsTest, LevelFiveKeepsABlockerStandingForTheHammerStep) {
    LevelWorld w(5);
    w.Open();
    std::vector<std::shared_ptr<game::BlockerItemModel>> strong;
    for (const auto& b : w.Creator().BlockerItemModels()) {
        if (b->Health >= 2) {
            strong.push_back(b);
        }
    }
    ASSERT_GE(strong.size(), 3u) << "three blockers of two or more hit points";
    // The hammer step: one hit on a highlighted blocker leaves it standing.
    const auto& cell = strong.front()->CellItemModels.front();
    const int health = strong.front()->Health;
    w.ArmHammer();
    ASSERT_TRUE(
        w.Tap(static_cast<int>(cell->GridAddress.x), static_cast<int>(cell->GridAddress.y)));
    EXPECT_TRUE(w.RunUntilIdle());
    EXPECT_EQ(strong.front()->Health, health - 1);
}

TEST(TutorialLevelsTest, LevelEightSwapsItsPeachesIntoItsOneFruitGoal) {
    constexpr int kPeach = 7;
    LevelWorld w(8);
    w.Open();
    const auto start = w.At(0, 3);
    ASSERT_TRUE(start && start->Item);
    EXPECT_EQ(start->CellType, kPeach);
    EXPECT_FALSE(start->BlockerItemModel) << "the hand points at a free peach";
    const auto& cells = w.Creator().CellItemModels();
    const auto peaches = std::count_if(cells.begin(), cells.end(), [](const auto& c) {
        return c->CellType == kPeach && !c->BlockerItemModel;
    });
    EXPECT_GE(peaches, 4) << "several peaches light up";
    ASSERT_EQ(w.level->GoalFruits->size(), 1u) << "exactly one fruit goal";
    const int goal = w.level->GoalFruits->front().FruitType;
    EXPECT_NE(goal, kPeach);
    w.ArmSwap();
    ASSERT_TRUE(w.Tap(0, 3));
    EXPECT_TRUE(w.RunUntilIdle());
    EXPECT_EQ(start->CellType, goal) << "the swap turns the peaches into the goal's fruit";
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(),
                            [](const auto& c) { return c->CellType == kPeach; }),
              0);
}

TEST(TutorialLevelsTest, LevelTwelveIsMixedSoASortAtTheStartMakesMoreGroups) {
    LevelWorld w(12);
    w.Open();
    std::set<int> kinds;
    for (const auto& cell : w.Creator().CellItemModels()) {
        if (cell->Item && cell->CellType >= 0 && cell->CellType < 100) {
            kinds.insert(cell->CellType);
        }
    }
    EXPECT_GE(kinds.size(), 4u) << "at least four kinds on the board";
    const int before = w.MergeableGroups();
    w.ClickSort();
    EXPECT_TRUE(w.RunUntilIdle());
    EXPECT_GT(w.MergeableGroups(), before);
}

TEST(TutorialLevelsTest, LevelsBeforeTheHammerAreWonWithoutABooster) {
    // The bots use no booster; the first booster unlocks at level 5.
    for (int number = 1; number < 5; ++number) {
        LevelWorld w(number);
        int wins = 0;
        for (int run = 0; run < 20; ++run) {
            tools::Bot bot(tools::Bot::Kind::Casual, run + 1);
            wins += tools::Playout::Play(*w.level, bot).outcome == tools::Playout::Outcome::Won;
        }
        EXPECT_GE(wins, 18) << "level " << number;
    }
}

}  // namespace
