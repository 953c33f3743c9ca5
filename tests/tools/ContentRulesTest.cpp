/*
 * Runs ContentRules::Check on small built levels and compares the whole list of messages, so an
 * extra message fails a test as surely as a missing one. Each message opens with the file name
 * passed in, followed by the field it concerns. The tests go from the fruit and empty cells of the
 * starting board, over the shape of blockers, to boards that are too incomplete to be judged.
 */
#include "tools/ContentRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LevelBuilder.h"

namespace {

using game::BlockerType;
using testsupport::LevelBuilder;
using tools::ContentRules;
using Messages = std::vector<std::string>;

const std::string kNoMerge =
    "x.json: GridDatas: no group merges at the start; a level needs two equal fruit side by "
    "side below the top grade and free of blockers";

// What counts as a group that merges at the start, and as a cell left empty.
TEST(ContentRulesTest, TheStartingBoardIsJudgedAsTheBoardWillStand) {
    struct Case {
        const char* what;
        LevelBuilder level;
        Messages expected;
    };
    // The last case shows the numbering: the bottom text line is row 0 and gives entries 0 and 1,
    // the top line gives 2 and 3, so its '..' is GridDatas[3] at [1, 1].
    const std::vector<Case> cases = {
        {"a pair side by side", LevelBuilder().Rows({"A1 B1", "B2 B2"}), {}},
        {"a pair one above the other", LevelBuilder().Rows({"A1 B2", "C1 B2"}), {}},
        {"equal kinds of other grades", LevelBuilder().Rows({"A1 B1", "A2 B2"}), {kNoMerge}},
        {"only diagonal neighbours", LevelBuilder().Rows({"A1 B1", "B1 A1"}), {kNoMerge}},
        {"two power-ups of a kind", LevelBuilder().Rows({"A1 B1", "TN TN"}), {kNoMerge}},
        {"a pair with one fruit under a blocker",
         LevelBuilder().Rows({"A1 B1", "C1 C1"}).Blocker(BlockerType::Ice, {{0, 1}}),
         {kNoMerge}},
        {"an empty cell under a box",
         LevelBuilder().Rows({"A1 ..", "B1 B1"}).Blocker(BlockerType::BoxH1, {{1, 1}}),
         {}},
        {"an empty cell in the open",
         LevelBuilder().Rows({"A1 ..", "B1 B1"}),
         {"x.json: GridDatas[3]: the cell [1, 1] is empty and no blocker covers it"}},
    };
    for (Case c : cases) {
        EXPECT_EQ(ContentRules::Check(*c.level.GoalFruit(0, 1).Build(), "x.json"), c.expected)
            << c.what;
    }
}

TEST(ContentRulesTest, ABlockerOfSeveralCellsFillsARectangle) {
    // The two C1 on the bottom row keep the board mergeable, and the four '..' at [1, 0], [1, 1],
    // [2, 1] and [2, 2] must all be covered below, so that only the blocker's shape can be
    // reported.
    const LevelBuilder board =
        LevelBuilder().Rows({"A1 .. ..", ".. .. B1", "C1 C1 B1"}).GoalFruit(0, 1);
    const Messages fine;
    // The S spans rows 1 to 2 and columns 0 to 2, a rectangle of 2 * 3 = 6 cells, but has only 4.
    EXPECT_EQ(
        ContentRules::Check(*LevelBuilder(board)
                                 .Blocker(BlockerType::BoxH2, {{1, 0}, {1, 1}, {2, 1}, {2, 2}})
                                 .Build(),
                            "x.json"),
        Messages{"x.json: BlockDatas[0]: its 4 cells do not fill a rectangle; a blocker is "
                 "drawn over the rectangle around its cells"})
        << "an S of four cells";
    // The L spans 2 * 2 = 4 cells and has 3. The ice covers [1, 0], which would otherwise be
    // reported as an empty cell.
    EXPECT_EQ(ContentRules::Check(*LevelBuilder(board)
                                       .Blocker(BlockerType::BoxH2, {{1, 1}, {2, 1}, {2, 2}})
                                       .Blocker(BlockerType::Ice, {{1, 0}})
                                       .Build(),
                                  "x.json"),
              Messages{"x.json: BlockDatas[0]: its 3 cells do not fill a rectangle; a blocker is "
                       "drawn over the rectangle around its cells"})
        << "an L of three cells";
    EXPECT_EQ(
        ContentRules::Check(*LevelBuilder(board)
                                 .Blocker(BlockerType::BoxH2, {{2, 1}, {2, 2}, {1, 1}, {1, 2}})
                                 .Blocker(BlockerType::Ice, {{1, 0}})
                                 .Build(),
                            "x.json"),
        fine)
        << "a square, its cells in any order";
}

TEST(ContentRulesTest, ABoardTheGameRejectsIsNotJudgedAtTheStart) {
    auto level = LevelBuilder().Rows({"A1 B1", "B1 A1"}).GoalFruit(0, 1).Build();
    // With 3 cells left for a 2 x 2 board, not even the lack of a merge is reported, though equal
    // fruit touch only diagonally.
    level->GridDatas->pop_back();  // the game's own rule: too few cells
    EXPECT_EQ(ContentRules::Check(*level, "x.json"), Messages{});
    // Without any cell list the other fields are still checked, so the move count is reported, and
    // it alone.
    level->GridDatas.reset();
    level->MoveCount = 0;
    EXPECT_EQ(ContentRules::Check(*level, "x.json"),
              Messages{"x.json: MoveCount: is 0; a level needs at least 1 move"});
}

}  // namespace
