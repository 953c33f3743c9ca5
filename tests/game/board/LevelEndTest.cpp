/*
 * Calls the controller's end-of-level check and its top-grade report directly on small boards and
 * looks at what they announce. Wins, lack of moves and lack of merges are read from counters in
 * BoardWorld, other events from recorders. A recorder has to be set up before the call it
 * observes, and the counters run from the creation of the world, so each case gets a new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using game::BlockerType;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;

TEST(LevelEndTest, TheCheckDecidesInItsOrder) {
    enum Outcome { Won, OutOfMoves, NoMerge, Possible, Undecided };
    struct Case {
        std::string name;
        LevelBuilder level;
        int moves;
        bool running;
        Outcome outcome;
    };
    // The rows pin down the order: a win comes before the move count, the move count before
    // waiting for empty cells, and that before the search for a merge. So \"A1 A1\" with 0 moves
    // is out of moves despite its pair, while \"A1 ..\" is undecided only while moves remain.
    const std::vector<Case> cases = {
        {"no goals while running", LevelBuilder().Rows({"A1 B1"}), 3, true, Won},
        {"won with no move left", LevelBuilder().Rows({"A1 B1"}), 0, true, Won},
        {"goals met but not running", LevelBuilder().Rows({"A1 B1"}), 3, false, NoMerge},
        {"out of moves", LevelBuilder().Rows({"A1 A1"}).GoalFruit(0, 1), 0, true, OutOfMoves},
        {"out of moves before the board settles", LevelBuilder().Rows({"A1 .."}).GoalFruit(0, 1), 0,
         true, OutOfMoves},
        {"a cell waits for the refill", LevelBuilder().Rows({"A1 .."}).GoalFruit(0, 1), 2, true,
         Undecided},
        {"a possible merge", LevelBuilder().Rows({"A1 B1 B1"}).GoalFruit(0, 1), 2, true, Possible},
        {"two power-ups side by side", LevelBuilder().Rows({"A1 TN TN"}).GoalFruit(0, 1), 2, true,
         Possible},
        {"one power-up and no pair", LevelBuilder().Rows({"A1 TN B1"}).GoalFruit(0, 1), 2, true,
         NoMerge},
        {"top grades never merge", LevelBuilder().Rows({"A3 A3 B1"}).GoalFruit(0, 1), 2, true,
         NoMerge},
        {"every pair under a blocker",
         LevelBuilder().Rows({"A1 A1 B1"}).Blocker(BlockerType::Ice, {{0, 1}}).GoalFruit(0, 1), 2,
         true, NoMerge},
    };
    for (const Case& c : cases) {
        BoardWorld w;
        w.checkInvariants = false;
        w.LoadAndOpen(c.level.Build());
        // Set after the load, so the case's own values are what the check sees.
        w.Model().SetMoveCount(c.moves);
        w.Controller().SetIsLevelRunning(c.running);
        auto closes = w.Record<game::CloseFailRestartEvent>();
        w.Controller().LevelEndControl();
        EXPECT_EQ(w.wins, c.outcome == Won ? 1 : 0) << c.name;
        EXPECT_EQ(w.outOfMoves, c.outcome == OutOfMoves ? 1 : 0) << c.name;
        EXPECT_EQ(w.noMerges, c.outcome == NoMerge ? 1 : 0) << c.name;
        // A win and a possible merge both send the close event. Possible has no counter of its own
        // and differs from Undecided only by this event.
        EXPECT_EQ(closes->size(), c.outcome == Won || c.outcome == Possible ? 1u : 0u) << c.name;
    }
}

// Groups go by kind, not by contact: the E3 at (0, 2) is cut off from the others by a B3 and is
// still listed with them. Kind 4 comes before kind 1 because (0, 0) is met first. The B3 at (1, 2)
// is left out because of its chain.
TEST(LevelEndTest, TopGradesAreReportedByKindInCellOrderExceptUnderBlockers) {
    BoardWorld w;
    w.LoadAndOpen(LevelBuilder()
                      .Rows({"E3 B1 B3",   // row 1: (1, 2) under a chain
                             "E3 B3 E3"})  // row 0
                      .Blocker(BlockerType::Chain, {{1, 2}})
                      .GoalFruit(0, 1)
                      .Usable({0, 1, 4})
                      .Build());
    auto reports = w.Record<game::MaxLevelListEvent>();
    w.Controller().GetMaxLevelGroups();
    // The size has to be asserted before front(), which is undefined on an empty vector.
    ASSERT_EQ(reports->size(), 1u);
    const auto& groups = reports->front().MaxLevelList;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].second, 4);
    EXPECT_EQ(groups[0].first, (std::vector<std::shared_ptr<game::CellItemModel>>{
                                   w.At(0, 0), w.At(0, 2), w.At(1, 0)}));
    EXPECT_EQ(groups[1].second, 1);
    EXPECT_EQ(groups[1].first, (std::vector<std::shared_ptr<game::CellItemModel>>{w.At(0, 1)}));

    BoardWorld none;
    none.LoadAndOpen(LevelBuilder().Rows({"A1 B2"}).GoalFruit(0, 1).Build());
    auto empty = none.Record<game::MaxLevelListEvent>();
    none.Controller().GetMaxLevelGroups();
    ASSERT_EQ(empty->size(), 1u) << "an empty report still goes out";
    EXPECT_TRUE(empty->front().MaxLevelList.empty());
}

}  // namespace
