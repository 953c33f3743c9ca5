#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/CellItem.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using testsupport::BoardWorld;
using testsupport::LevelBuilder;
using testsupport::ScriptedRandom;

// The board of the refill's worked example: cell (2, 1) is to be refilled; its neighbours are
// an empty cell above, a group of two kind-0 grade-1 fruit to the right, a lone kind-1 grade-2
// fruit below and a lone kind-0 grade-2 fruit to the left.
LevelBuilder Example() {
    return LevelBuilder()
        .Rows({"B1 .. C1",   // row 3
               "A2 .. A1",   // row 2
               "C2 B2 A1",   // row 1
               "C1 A2 B1"})  // row 0
        .Usable({0, 1, 2})
        .Grades({1, 1, 2})
        .Neighbours(50, 50)
        .Dummy(0.5f)
        .GoalFruit(1, 4);
}

struct Feed {
    int kind;
    int grade;
    std::vector<ScriptedRandom::Draw> draws;
};

// Refills (row, column) alone with the scripted draws.
Feed Refill(BoardWorld& w, int row, int column, std::vector<double> script) {
    auto cell = w.At(row, column);
    w.RandomGenerator().draws.clear();
    w.RandomGenerator().Script(std::move(script));
    w.Controller().CellFeed(cell);
    return {cell->CellType, cell->CellValue, w.RandomGenerator().draws};
}

class RefillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w.checkInvariants = false;  // the cells are refilled by hand
        w.LoadAndOpen(Example().Build());
        SetTally(1, 1);
    }
    void SetTally(int kind, int count) {
        for (auto& t : w.Creator().CurrentFruitMergeCounts()) {
            if (t.FruitType == kind) {
                t.FruitCount = count;
            }
        }
    }
    BoardWorld w;
};

TEST_F(RefillTest, TheWorkedExampleDrawsFourNumbersInOrder) {
    const Feed f = Refill(w, 2, 1, {37, 0.8, 73, 0.7});
    EXPECT_EQ(f.kind, 1);
    EXPECT_EQ(f.grade, 2);
    ASSERT_EQ(f.draws.size(), 4u);
    EXPECT_TRUE(f.draws[0].isInt);
    EXPECT_EQ(f.draws[0].lo, 0);
    EXPECT_EQ(f.draws[0].hi, 100);
    EXPECT_FALSE(f.draws[1].isInt);
    EXPECT_FLOAT_EQ(static_cast<float>(f.draws[1].hi), 1.75f) << "weights 0.5, 0.75, 0.5";
    EXPECT_TRUE(f.draws[2].isInt);
    EXPECT_FALSE(f.draws[3].isInt);
    EXPECT_NEAR(f.draws[3].hi, 1.0, 1e-6) << "group weights 2/3 and 1/3";
}

TEST_F(RefillTest, AvoidingTheNeighbourKindsLeavesTheOtherUsableKinds) {
    // r1 64 > 50: [0, 1, 2] less 0, 1 and 0 (none left) is [2]; no kind-2 group, so the grade
    // comes from the grade list with r3 <= 50.
    const Feed f = Refill(w, 2, 1, {64, 0.3, 12, 2});
    EXPECT_EQ(f.kind, 2);
    EXPECT_EQ(f.grade, 2) << "entry 2 of [1, 1, 2]";
    ASSERT_EQ(f.draws.size(), 4u);
    EXPECT_FLOAT_EQ(static_cast<float>(f.draws[1].hi), 0.5f) << "one candidate";
    EXPECT_TRUE(f.draws[3].isInt);
    EXPECT_EQ(f.draws[3].hi, 3);
}

TEST_F(RefillTest, TheThresholdsAreInclusive) {
    struct Case {
        double r1, r3;
        int kind, grade;
    };
    // The float draws pick the first candidate / group.
    for (const Case& c : {Case{50, 50, 0, 1},     // both at the threshold: neighbours' kind and
                                                  // same-kind groups (G1 grade 1, G3 grade 2)
                          Case{51, 51, 2, 1}}) {  // both above: kind 2, grade from other kinds
        const Feed f = Refill(w, 2, 1, {c.r1, 0.0, c.r3, 0.0});
        EXPECT_EQ(f.kind, c.kind) << c.r1;
        EXPECT_EQ(f.grade, c.grade) << c.r3;
        w.At(2, 1)->ClearModel();
    }
}

TEST_F(RefillTest, AGoalKindWeighsByItsProgressUntilItIsMet) {
    // With kind 1 alone usable and no countable neighbour, the kind pick's range is its weight.
    BoardWorld solo;
    solo.checkInvariants = false;
    solo.LoadAndOpen(LevelBuilder().Rows({".."}).Usable({1}).GoalFruit(1, 3).Dummy(0.5f).Build());
    const std::vector<std::pair<int, float>> cases = {
        {0, 0.5f}, {1, 0.6666667f}, {2, 0.33333334f}, {3, 0.5f}};
    for (const auto& [done, weight] : cases) {
        for (auto& t : solo.Creator().CurrentFruitMergeCounts()) {
            t.FruitCount = done;
        }
        const Feed f = Refill(solo, 0, 0, {0, 0.0, 0, 0});
        EXPECT_FLOAT_EQ(static_cast<float>(f.draws[1].hi), weight) << done << " baskets done";
        solo.At(0, 0)->ClearModel();
    }
}

TEST(RefillRulesTest, NeighbourKindsAreRemovedOnceEach) {
    struct Case {
        std::vector<std::string> rows;  // the refilled cell is (1, 1)
        double pick;
        int kind;
        float range;
    };
    const std::vector<Case> cases = {
        // Two separate kind-0 groups: [0, 1, 2] less two 0s (one there) is [1, 2].
        {{"A1 .. A2", "C2 B2 C1"}, 0.3, 1, 1.0f},
        {{"A1 .. A2", "C2 B2 C1"}, 0.7, 2, 1.0f},
    };
    for (const Case& c : cases) {
        BoardWorld w;
        w.checkInvariants = false;
        w.LoadAndOpen(
            LevelBuilder().Rows(c.rows).Usable({0, 1, 2}).Grades({1}).GoalFruit(0, 9).Build());
        // Keep the cell below out of the groups: it is locked by hand.
        w.At(0, 1)->IsLock = true;
        const Feed f = Refill(w, 1, 1, {99, c.pick, 99, 0});
        EXPECT_EQ(f.kind, c.kind) << c.pick;
        EXPECT_FLOAT_EQ(static_cast<float>(f.draws[1].hi), c.range);
    }
    // The same two kind-0 neighbours against usable kinds [0, 0, 1] leave [1].
    BoardWorld w;
    w.checkInvariants = false;
    w.LoadAndOpen(
        LevelBuilder().Rows({"A1 .. A2", "C2 B2 C1"}).Usable({0, 0, 1}).Grades({1}).Build());
    w.At(0, 1)->IsLock = true;
    const Feed f = Refill(w, 1, 1, {99, 0.9, 99, 0});
    EXPECT_EQ(f.kind, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(f.draws[1].hi), 0.5f);
}

TEST(RefillRulesTest, WhatNeighboursCount) {
    // A power-up, a locked fruit and an empty cell give nothing; a busy fruit gives its group;
    // a group whose grade is not in the list gives its kind but no grade.
    BoardWorld w;
    w.checkInvariants = false;
    w.LoadAndOpen(LevelBuilder()
                      .Rows({".. TN ..",   // row 2
                             "B1 .. ..",   // row 1: (1, 2) stays empty
                             ".. A2 .."})  // row 0
                      .Usable({0, 1, 2})
                      .Grades({1})
                      .GoalFruit(0, 9)
                      .Blocker(game::BlockerType::Chain, {{1, 0}})
                      .Build());
    auto below = w.At(0, 1);
    below->IsRunnig = true;  // busy fruit still counts
    // Neighbours of (1, 1): up TNT, right empty, down busy A2, left chained B1.
    const Feed f = Refill(w, 1, 1, {0, 0.0, 0, 0});
    EXPECT_EQ(f.kind, 0) << "the only countable neighbour is the busy kind-0 fruit";
    EXPECT_EQ(f.grade, 1) << "its grade 2 is not in [1]: the grade comes from the list";
    ASSERT_EQ(f.draws.size(), 4u);
    EXPECT_FLOAT_EQ(static_cast<float>(f.draws[1].hi), 0.5f) << "candidates [0]";
    EXPECT_TRUE(f.draws[3].isInt);
    below->IsRunnig = false;
}

TEST(RefillRulesTest, SpawnsNeverBelowGradeOneAndFeedingAFullBoardDrawsNothing) {
    BoardWorld w;
    w.checkInvariants = false;
    w.LoadAndOpen(LevelBuilder().Rows({"A1 .."}).Usable({0, 1}).GoalFruit(0, 9).Build());
    w.Controller().ItemSpawn(w.At(0, 1), 1, 0);
    EXPECT_EQ(w.At(0, 1)->CellValue, 1);
    auto view = w.At(0, 1)->Item.Get();
    w.Controller().ItemSpawn(w.At(0, 1), 0, 2);
    EXPECT_EQ(w.At(0, 1)->Item.Get(), view) << "a cell with a view is left alone";
    EXPECT_EQ(w.At(0, 1)->CellType, 1);

    w.RandomGenerator().draws.clear();
    const int checks = w.noMerges;
    w.Controller().GridFeed();
    EXPECT_TRUE(w.RandomGenerator().draws.empty());
    EXPECT_EQ(w.noMerges, checks + 1) << "the level-end check runs once";
}

}  // namespace
