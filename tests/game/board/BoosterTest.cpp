/*
 * Plays the sort, hammer and swap boosters and the winning of a level on a simulated board. A
 * booster is armed or clicked through the world, a tap then picks its target, and a recorder made
 * beforehand shows when its used event is published. Most effects need time, so the tests run the
 * clock before reading the cells. They also check that a booster disarms itself, spends no move
 * and advances only its own tutorial step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/BaseBlockerItem.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/CellItem.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using game::BlockerType;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;

std::string Text(const game::CellItemModel& c) {
    // The lock is tested first, so a fruit under a blocker reads as ## and not as its own kind.
    if (c.IsLock) {
        return "##";
    }
    // A cleared cell has kind -1, which would turn into a character before A in the line below.
    if (c.IsEmpty) {
        return "..";
    }
    return std::string(1, static_cast<char>('A' + c.CellType)) + std::to_string(c.CellValue);
}

// The board row by row from the bottom, read through the cells' addresses.
std::vector<std::string> Rows(BoardWorld& w, int rows, int columns) {
    // Row 0 comes first here, while LevelBuilder takes its rows from the top.
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < columns; ++c) {
            line += (c == 0 ? "" : " ") + Text(*w.At(r, c));
        }
        out.push_back(line);
    }
    return out;
}

TEST(SortTest, TheExampleSnakesFromTheBottomLeftWithStaggeredEntries) {
    BoardWorld w;
    w.LoadAndOpen(LevelBuilder()
                      .Rows({"B1 .. A1",   // row 1; (1, 1) holds only a blocker
                             "A2 B1 A1"})  // row 0
                      .Blocker(BlockerType::Ice, {{1, 1}})
                      .GoalFruit(0, 9)
                      .Build());
    // Recorded before the click, as are the events of the other boosters, so that none can be
    // missed.
    auto used = w.Record<game::SortUsedEvent>();
    w.ClickSort();
    EXPECT_FALSE(w.Tap(0, 0)) << "taps are dropped while the sort runs";
    w.Tick(0.001);  // the board is open: the sort places its cells
    const double t0 = w.Loop().clock().Time();
    // The sorted items are A1 A1 A2 B1 B1. Row 0 takes three from left to right, then row 1 runs
    // from right to left and skips the locked middle cell.
    EXPECT_EQ(Rows(w, 2, 3), (std::vector<std::string>{"A1 A1 A2", "B1 ## B1"}));
    // The list is ordered by distance from (0, 0), so every column is bottom row first.
    float last = -1.0f;
    for (const auto& c : w.Creator().CellItemModels()) {
        EXPECT_GE(c->GridAddress.Magnitude(), last);
        last = c->GridAddress.Magnitude();
    }
    while (used->empty()) {
        w.Tick(0.001);
    }
    // Five items: the last lands 0.1 + 4 x 0.015 + 0.15 s after the placement.
    EXPECT_NEAR(w.Loop().clock().Time() - t0, 0.31, 0.003);
    EXPECT_EQ(w.Armed(), BoardWorld::Mode::None);
    EXPECT_EQ(w.Model().MoveCount(), 20) << "a sort spends no move";
    w.RunUntilIdle();
}

TEST(SortTest, ABoardWithNothingToPlacePublishesWhenItOpens) {
    BoardWorld w;
    w.Load(LevelBuilder().Rows({".. .."}).GoalFruit(0, 9).Build());
    auto used = w.Record<game::SortUsedEvent>();
    // Clicked before the level has opened: the sort has to wait for the opening even when it has
    // nothing to move.
    w.ClickSort();
    while (!w.Controller().IsLevelRunning()) {
        // No event may come while the board is still closed.
        EXPECT_TRUE(used->empty());
        w.Tick(0.001);
    }
    // The sort's wait was registered after the level's opening delay, so it is tested right
    // after it, in the same step.
    EXPECT_EQ(used->size(), 1u);
}

TEST(SortTest, AnOddTopRowRunsLeftToRight) {
    BoardWorld w;
    w.LoadAndOpen(
        LevelBuilder().Rows({"C1 C1 C1", "B1 B1 B1", "A1 A1 A1"}).GoalFruit(0, 9).Build());
    w.ClickSort();
    w.Tick(0.001);
    // The board was already in order, so it reads the same after the sort.
    EXPECT_EQ(Rows(w, 3, 3), (std::vector<std::string>{"A1 A1 A1", "B1 B1 B1", "C1 C1 C1"}));
    w.RunUntilIdle();
}

// A board with a TNT, a top-grade A3 beside it and a chain over the fruit at (0, 1). The recorder
// starts after the opening, so it holds only the hammers of the test.
class HammerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w.LoadAndOpen(LevelBuilder()
                          .Rows({"B1 C1 A2", "A3 TN BL", "B2 A1 C2"})
                          .Blocker(BlockerType::Chain, {{0, 1}})
                          .Usable({0, 1, 2})
                          .GoalFruit(0, 9)
                          .Build());
        used = w.Record<game::HammerUsedEvent>();
    }
    BoardWorld w;
    std::shared_ptr<std::vector<game::HammerUsedEvent>> used;
};

TEST_F(HammerTest, TheHammerRemovesAnyItemWithoutItsEffect) {
    auto tallies = w.Record<game::GoalFruitChangedEvent>();
    w.Model().SetTutorial(504);  // only a hammer on a blocker moves this step on
    w.ArmHammer();
    ASSERT_TRUE(w.Tap(1, 1));  // the TNT goes without a blast
    EXPECT_TRUE(w.At(1, 1)->IsEmpty);
    EXPECT_FALSE(w.At(1, 0)->IsEmpty) << "no blast";
    EXPECT_EQ(used->size(), 1u);
    // The hammer is spent after one use and must be armed again for the next.
    EXPECT_EQ(w.Armed(), BoardWorld::Mode::None);
    w.RunUntilIdle();
    w.ArmHammer();
    auto top = w.At(1, 0);
    ASSERT_EQ(top->CellValue, 3);
    ASSERT_TRUE(w.Tap(1, 0));  // the top grade goes without a basket
    EXPECT_TRUE(top->IsEmpty);
    w.RunUntilIdle();
    // The A3 is of the goal's kind, but the goal counts baskets, so a fruit removed by the hammer
    // adds nothing.
    EXPECT_TRUE(tallies->empty());
    // Both hammers hit items and not blockers, so the step has not moved.
    EXPECT_EQ(w.Model().Tutorial(), 504);
}

TEST_F(HammerTest, TheHammerOnAChainedFruitHitsTheChainOnceAndLeavesTheFruit) {
    w.Model().SetTutorial(504);
    const auto chain = w.Creator().BlockerItemModels()[0];
    game::CellItem* fruit = w.At(0, 1)->Item.Get();
    w.ArmHammer();
    ASSERT_TRUE(w.Tap(0, 1));  // the chain's view lies over the fruit
    // One of the chain's three hit points goes with the tap itself; the event and the tutorial
    // step are checked once the hit has played.
    EXPECT_EQ(chain->Health, 2);
    EXPECT_TRUE(used->empty()) << "published after the hit's animation";
    w.Run(0.25, 0.001);
    EXPECT_EQ(used->size(), 1u);
    // The same view as before: the fruit was neither removed nor made anew.
    EXPECT_EQ(w.At(0, 1)->Item.Get(), fruit);
    EXPECT_TRUE(w.At(0, 1)->IsLock);
    EXPECT_EQ(w.Model().Tutorial(), 505) << "the hammer on a blocker moves the step on";
    w.RunUntilIdle();
}

TEST_F(HammerTest, AHammerOnABlockerWithoutHitPointsStillCompletesItsWork) {
    const auto chain = w.Creator().BlockerItemModels()[0];
    engine::Handle<game::BaseBlockerItem> view(chain->Item.Get());
    // Model and view each hold hit points, and both are set to 0 so that neither would accept the
    // hit.
    chain->Health = 0;
    view->_health = 0;
    w.Model().SetTutorial(504);
    // Called directly, without arming or tapping. As no hit plays, the event is already there when
    // the call returns.
    engine::Detach(w.Controller().HammerTap(view));
    EXPECT_EQ(used->size(), 1u);
    EXPECT_EQ(w.Model().Tutorial(), 505);
    EXPECT_FALSE(w.At(0, 1)->IsRunnig) << "no hit ran";
    w.checkInvariants = false;
}

// Fixture for the swap booster; Load opens the level and then starts to record used events.
class SwapTest : public ::testing::Test {
  protected:
    void Load(LevelBuilder b) {
        w.LoadAndOpen(b.Build());
        used = w.Record<game::SwapFruitUsedEvent>();
    }
    // Kinds in the order of the cell list, row 0 first.
    std::vector<int> Kinds() {
        std::vector<int> out;
        for (const auto& c : w.Creator().CellItemModels()) {
            out.push_back(c->CellType);
        }
        return out;
    }
    // Sets the progress of a kind by hand; a kind without a tally is left without one.
    void SetTally(int kind, int count) {
        for (auto& t : w.Creator().CurrentFruitMergeCounts()) {
            if (t.FruitType == kind) {
                t.FruitCount = count;
            }
        }
    }
    BoardWorld w;
    std::shared_ptr<std::vector<game::SwapFruitUsedEvent>> used;
};

TEST_F(SwapTest, EveryItemOfTheTappedKindTakesTheKindTheGoalsNeedMost) {
    Load(LevelBuilder()
             .Rows({"A1 D2 F1", "A2 A3 D1"})
             .Usable({0, 3, 5})
             .GoalFruit(3, 3)
             .GoalFruit(5, 1));
    w.Model().SetTutorial(804);
    w.ArmSwap();
    ASSERT_TRUE(w.Tap(0, 0));
    EXPECT_EQ(w.Model().Tutorial(), 805);
    w.Run(0.3);
    ASSERT_EQ(used->size(), 1u);
    // Kind 3 still needs 3 and kind 5 needs 1, so the three fruit of kind 0 become 3. The one
    // written 0 + 3 is the swapped fruit of row 1.
    EXPECT_EQ(Kinds(), (std::vector<int>{3, 3, 3, 0 + 3, 3, 5}));
    EXPECT_EQ(w.At(0, 1)->CellValue, 3) << "the grades stay";
    EXPECT_EQ(w.At(0, 0)->CellValue, 2);

    // Tapping the neediest goal's own kind turns it into the second goal's kind.
    w.ArmSwap();
    // Every fruit but the last is now of kind 3, the neediest, so the swap has to fall back on
    // kind 5.
    ASSERT_TRUE(w.Tap(0, 0));
    w.Run(0.3);
    EXPECT_EQ(w.At(0, 0)->CellType, 5);
    EXPECT_EQ(w.Model().MoveCount(), 20);
}

TEST_F(SwapTest, WithNoOpenGoalTheTargetIsDrawnAmongTheOtherUsableKinds) {
    Load(LevelBuilder().Rows({"A1 B1 C1"}).Usable({0, 1, 2}).GoalFruit(1, 1));
    // The goal wants 1 and has 1, so no kind is needed and the random draw decides.
    SetTally(1, 1);  // the goal is met
    // The tapped kind 0 is left out, so the candidates are kinds 1 and 2, and the scripted index 1
    // picks kind 2.
    w.RandomGenerator().Script({1});
    w.ArmSwap();
    w.Tap(0, 0);
    w.Run(0.3);
    EXPECT_EQ(w.At(0, 0)->CellType, 2) << "[1, 2] at the drawn index 1";
    // The upper bound of the draw is the number of candidates.
    EXPECT_EQ(w.RandomGenerator().draws.back().hi, 2);
}

TEST_F(SwapTest, ASwapWithNothingToDrawKeepsTheKindAndAGoalWithoutATallyWantsItAll) {
    // Kind 0 is the only usable one and it is tapped, so there is no candidate; the booster still
    // counts as used.
    Load(LevelBuilder().Rows({"A1 A2"}).Usable({0}));
    w.ArmSwap();
    w.Tap(0, 0);
    w.Run(0.3);
    EXPECT_EQ(w.At(0, 0)->CellType, 0);
    EXPECT_EQ(used->size(), 1u);

    BoardWorld other;
    auto level =
        LevelBuilder().Rows({"A1 B1"}).Usable({0, 1}).GoalFruit(1, 2).GoalFruit(2, 1).Build();
    other.LoadAndOpen(level);  // kind 2 is no usable kind: it has no tally and wants 1
    other.ArmSwap();
    other.Tap(0, 1);
    other.Run(0.3);
    EXPECT_EQ(other.At(0, 1)->CellType, 2) << "kind 1 is the neediest (2) but tapped";
}

TEST_F(SwapTest, ACellThatLosesItsViewMidSwapIsLeftAloneAndTheUsedEventArrives) {
    Load(LevelBuilder().Rows({"A1 B1 A1"}).Usable({0, 1}).GoalFruit(1, 3));
    w.ArmSwap();
    w.Tap(0, 0);
    // Stops at 0.05 s, while the swap of both A1 is still animating.
    w.Run(0.05, 0.001);
    auto right = w.At(0, 2);
    right->ClearModel();  // its view goes back to the pool mid-animation
    w.Run(0.3, 0.001);
    EXPECT_EQ(used->size(), 1u);
    EXPECT_EQ(w.At(0, 0)->CellType, 1);
    EXPECT_TRUE(right->IsEmpty) << "the routine did not touch the cell again";
    // -1 is the kind of a cleared cell; a routine that carried on would have written 1 here.
    EXPECT_EQ(right->CellType, -1);
    w.RunUntilIdle();
}

// Both goals have to be met, one by a full basket and one by the hammer on the box at (1, 3), and
// the win must be reported a single time.
TEST(WinTest, GoalsMetThroughBasketsAndBlockersWinOnce) {
    BoardWorld w;
    w.LoadAndOpen(LevelBuilder()
                      .Rows({"B1 C1 B2 C2", "A3 A3 A3 B1"})
                      .Blocker(BlockerType::BoxH1, {{1, 3}})
                      .Usable({0, 1, 2})
                      .GoalFruit(0, 1)
                      .GoalBlocker(BlockerType::BoxH1, 1)
                      .Baskets(1)
                      .Build());
    w.Controller().GetMaxLevelGroups();
    // Long enough for the basket to fill, leave and be counted, which takes 1.65 s from the pour.
    w.Run(2.0);
    EXPECT_EQ(w.wins, 0) << "the blocker goal is still open";
    w.ArmHammer();
    // The box has one hit point, so this hammer destroys it and meets the last goal.
    ASSERT_TRUE(w.Tap(1, 3));
    w.Run(1.0);
    EXPECT_EQ(w.wins, 1);
    EXPECT_FALSE(w.Controller().IsLevelRunning());
    // Gives anything still running, such as a replacement basket, time to raise a second win.
    w.Run(3.0);
    EXPECT_EQ(w.wins, 1);
}

}  // namespace
