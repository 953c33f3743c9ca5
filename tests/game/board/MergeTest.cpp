/*
 * Covers a merge from the tap to the settled board: which cells form the group, who receives the
 * resulting fruit, what it costs, and when each cell is free again. A tap gathers the group around
 * the cell, spends a move and marks the members busy; the new grades land over the following
 * ticks. Tests therefore read the move count right after Tap, but the grades only once enough time
 * has run. Groups start at (0, 0) in most boards here, so distances are easy to read off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/BlockerItemModel.h"
#include "game/board/CellItem.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using game::BlockerType;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;

// Power-ups share the CellType field with the fruit kinds, which count up from 0 for A.
constexpr int kTnt = 102;
constexpr int kBlender = 101;

// There is no space at either end, so a caller can append more cells: Line(3, 2) gives \"A2 A2
// A2\".
std::string Line(int n, int grade) {
    std::string row;
    for (int i = 0; i < n; ++i) {
        row += std::string(i == 0 ? "" : " ") + "A" + std::to_string(grade);
    }
    return row;
}

// Ticks in 1 ms steps until the cell is no longer busy (the merge has landed).
void UntilSettled(BoardWorld& w, const std::shared_ptr<game::CellItemModel>& cell) {
    // The cap of 2000 ticks, 2 s of game time, turns a cell that never settles into a failed
    // expectation instead of a hang. Stopping at the first free tick matters too, because a later
    // refill would fill the cleared members.
    for (int i = 0; i < 2000 && cell->IsRunnig; ++i) {
        w.Tick(0.001);
    }
}

TEST(MergeTest, GroupsCombineByGradeAndSizeIntoTheTappedCellAndItsNearestMembers) {
    struct Case {
        int size, grade;
        int tappedType, tappedValue;
        std::vector<int> received;  // by the nearest members, nearest first
    };
    // The rows add up if grades 1, 2 and 3 count 1, 2 and 4. Three of grade 2 make 6: a grade 3
    // for the tapped cell and a grade 2 for the nearest member. Nineteen of grade 1 make four 3s,
    // a 2 and a 1. From 12 up the tapped cell becomes a TNT, from 20 a blender, and all the fruit
    // goes to the members.
    const std::vector<Case> cases = {
        {2, 1, 0, 2, {}},
        {3, 1, 0, 2, {1}},
        {4, 1, 0, 3, {}},
        {3, 2, 0, 3, {2}},
        {6, 2, kTnt, 1, {3, 3, 3}},
        {7, 2, kTnt, 1, {3, 3, 3, 2}},
        {9, 2, kTnt, 1, {3, 3, 3, 3, 2}},
        {10, 2, kBlender, 1, {3, 3, 3, 3, 3}},
        {12, 1, kTnt, 1, {3, 3, 3}},
        {19, 1, kTnt, 1, {3, 3, 3, 3, 2, 1}},
        {20, 1, kBlender, 1, {3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.size) + " of grade " + std::to_string(c.grade);
        BoardWorld w;
        w.LoadAndOpen(LevelBuilder()
                          .Rows({Line(c.size, c.grade) + " B1"})
                          .Moves(5)
                          .GoalFruit(0, 9)
                          .Baskets(0)  // top grades stay on the board
                          .Build());
        auto tapped = w.At(0, 0);
        ASSERT_TRUE(w.Tap(0, 0)) << label;
        EXPECT_EQ(w.Model().MoveCount(), 4) << label;
        UntilSettled(w, tapped);
        EXPECT_EQ(tapped->CellType, c.tappedType) << label;
        EXPECT_EQ(tapped->CellValue, c.tappedValue) << label;
        // In a single row, member i lies i cells from the tapped one, so received[i - 1] belongs
        // to it. Members past the end of received must be cleared.
        for (int i = 1; i < c.size; ++i) {
            auto m = w.At(0, i);
            const std::size_t k = static_cast<std::size_t>(i - 1);
            if (k < c.received.size()) {
                EXPECT_EQ(m->CellValue, c.received[k]) << label << " member " << i;
                EXPECT_EQ(m->CellType, 0) << label;
                EXPECT_TRUE(m->Item) << label;
            } else {
                EXPECT_TRUE(m->IsEmpty) << label << " member " << i << " is cleared";
                EXPECT_FALSE(m->Item) << label;
            }
        }
    }
}

TEST(MergeTest, TheGroupIsFoundUpRightDownLeftDepthFirstAmongUsableEqualFruit) {
    BoardWorld w;
    w.LoadAndOpen(LevelBuilder()
                      .Rows({"A1 A1 A1",   // row 2
                             "A1 A1 B1",   // row 1
                             "A2 A1 A1"})  // row 0
                      .Build());
    // The start's neighbours come first: up (2, 1), down (0, 1), left (1, 0), while the right one
    // is B1. Then (2, 1) adds (2, 2) and (2, 0), and (0, 1) adds (0, 2). The A2 at (0, 0) is a
    // different grade and stays out.
    auto group = w.Controller().GetGroup(w.At(1, 1));
    std::vector<std::pair<int, int>> order;
    for (const auto& c : group) {
        order.emplace_back(static_cast<int>(c->GridAddress.x), static_cast<int>(c->GridAddress.y));
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{
                         {1, 1}, {2, 1}, {0, 1}, {1, 0}, {2, 2}, {2, 0}, {0, 2}}));

    auto& ctl = w.Controller();
    // The unchanged cell must pass first; each refusal below then comes from the one field just
    // altered.
    EXPECT_TRUE(ctl.IsUsableModel(*w.At(1, 1)));
    auto busy = w.At(1, 1);
    busy->IsRunnig = true;
    EXPECT_FALSE(ctl.IsUsableModel(*busy));
    busy->IsRunnig = false;
    w.At(0, 0)->CellValue = 3;
    EXPECT_FALSE(ctl.IsUsableModel(*w.At(0, 0))) << "top grade";
    w.At(1, 2)->CellType = kTnt;
    EXPECT_FALSE(ctl.IsUsableModel(*w.At(1, 2))) << "power-up";
    w.At(2, 2)->IsLock = true;
    EXPECT_FALSE(ctl.IsUsableModel(*w.At(2, 2))) << "locked";
    // Unlocked again so that the missing view is the only reason left for the refusal.
    w.At(2, 2)->IsLock = false;
    w.At(2, 2)->Item.Reset();
    EXPECT_FALSE(ctl.IsUsableModel(*w.At(2, 2))) << "no view";
    w.checkInvariants = false;
}

TEST(MergeTest, ReceiversAtEqualDistanceComeInGroupOrderAndDiagonalsBeforeTwoAway) {
    BoardWorld w;
    w.LoadAndOpen(LevelBuilder()
                      .Rows({"A1 A1 ..",   // row 2
                             "A1 A1 A1"})  // row 1 ... row 0 below
                      .Build());
    auto main = w.At(0, 0);
    auto members = w.Controller().GetGroup(main);
    // A group begins with the cell it was asked for, so this drops the main cell and leaves the
    // four members to sort.
    members.erase(members.begin());
    // Group order from (0, 0): up (1, 0), right (0, 1), then what they reach.
    auto sorted = w.Controller().DistanceSort(*main, 4, members);
    // (1, 0), (0, 1) and (1, 1) share key 1 and keep their group order, so ties must not be
    // reshuffled.
    std::vector<std::pair<int, int>> order;
    for (const auto& c : sorted) {
        order.emplace_back(static_cast<int>(c->GridAddress.x), static_cast<int>(c->GridAddress.y));
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {1, 1}, {0, 2}}))
        << "(1, 1) is 1.41 away and keys 1, ahead of (0, 2) two away";
}

TEST(MergeTest, MovesAreSpentOnlyOnRealMerges) {
    BoardWorld w;
    w.LoadAndOpen(LevelBuilder().Rows({"A1 B1 A1 A1 TN"}).Moves(3).GoalFruit(0, 9).Build());
    const auto shakeFrom = w.Parts().camera->gameObject().Position();
    // Tap returns true here although nothing merges, so its result does not tell whether a move
    // was spent.
    EXPECT_TRUE(w.Tap(0, 1));  // a lone fruit
    EXPECT_EQ(w.Model().MoveCount(), 3);
    ASSERT_FALSE(w.feelings.empty());
    EXPECT_EQ(w.feelings.back().SoundType, game::PlaySound::CantMerge);
    w.Tick();
    EXPECT_NE(w.Parts().camera->gameObject().Position(), shakeFrom) << "the camera shakes";
    w.Run(0.2);

    w.Model().SetTutorial(103);
    EXPECT_TRUE(w.Tap(0, 2));
    EXPECT_EQ(w.Model().MoveCount(), 3) << "free while a tutorial step is set";
    EXPECT_EQ(w.Model().Tutorial(), 104);
    w.RunUntilIdle();
    w.Model().SetTutorial(-1);

    w.Model().SetMoveCount(0);
    const int before = w.outOfMoves;
    auto cell = w.At(0, 0);
    cell->SetValues(0, 1);
    // Together with (0, 0) this makes a pair, so only the missing move can hold the merge back.
    w.At(0, 1)->SetValues(0, 1);
    w.Tap(0, 0);
    EXPECT_EQ(w.outOfMoves, before + 2) << "the merge's own test, then the check after the tap";
    EXPECT_FALSE(cell->IsRunnig);

    // A TNT fires with no move left.
    auto tnt = w.At(0, 4);
    ASSERT_EQ(tnt->CellType, kTnt);
    w.Tap(0, 4);
    // Holds with no tick after the tap: the TNT's own cell is emptied at once.
    EXPECT_TRUE(tnt->IsEmpty);
    w.checkInvariants = false;
}

TEST(MergeTest, TheMergeTimeline) {
    BoardWorld w;
    w.LoadAndOpen(LevelBuilder().Rows({"A2 A2 A2 B1"}).Moves(1).GoalFruit(0, 9).Baskets(0).Build());
    auto tapped = w.At(0, 0);
    auto nearer = w.At(0, 1);
    auto farther = w.At(0, 2);
    ASSERT_TRUE(w.Tap(0, 0));
    EXPECT_EQ(w.outOfMoves, 1) << "the check after the tap sees the last move spent";
    const double t0 = w.Loop().clock().Time();
    // Runs on to t seconds after the tap, so the times asked for must ascend. The small slack
    // absorbs rounding in the summed 1 ms steps, which could otherwise cost one tick too many.
    auto at = [&](double t) {
        while (w.Loop().clock().Time() - t0 < t - 1e-9) {
            w.Tick(0.001);
        }
    };
    at(0.01);
    EXPECT_TRUE(tapped->IsRunnig && nearer->IsRunnig && farther->IsRunnig);
    EXPECT_EQ(tapped->CellValue, 2) << "the old grade for the first 0.1 s";
    w.Tap(0, 1);  // a second tap on a merging cell does nothing
    EXPECT_EQ(w.Model().MoveCount(), 0);
    at(0.12);
    EXPECT_EQ(tapped->CellValue, 3);
    EXPECT_TRUE(nearer->IsRunnig);
    at(0.27);
    EXPECT_FALSE(nearer->IsRunnig) << "a receiving member is free from 0.25 s";
    EXPECT_EQ(nearer->CellValue, 2);
    // Three A2 leave nothing for the farther member. It stays busy as long as the tapped cell
    // does, unlike the receiver, which is released early.
    EXPECT_TRUE(farther->IsRunnig);
    EXPECT_TRUE(tapped->IsRunnig);
    at(0.42);
    EXPECT_FALSE(tapped->IsRunnig);
    EXPECT_FALSE(farther->IsRunnig);
    EXPECT_EQ(tapped->CellValue, 3);
}

TEST(MergeTest, ABlockerNextToSeveralGroupCellsTakesOneHit) {
    BoardWorld w;
    w.LoadAndOpen(LevelBuilder()
                      .Rows({"B1 B1 C1",   // row 1, covered by the box
                             "A1 A1 A1"})  // row 0
                      .Blocker(BlockerType::BoxH2, {{1, 0}, {1, 1}})
                      .Build());
    const auto box = w.Creator().BlockerItemModels()[0];
    // Drops the sounds recorded so far, so the count below covers this tap alone.
    w.feelings.clear();
    w.Tap(0, 0);
    // Two group cells touch the box, (0, 0) under (1, 0) and (0, 1) under (1, 1). A hit for each
    // of them would leave less than 1.
    EXPECT_EQ(box->Health, 1);
    EXPECT_EQ(std::count_if(w.feelings.begin(), w.feelings.end(),
                            [](const auto& f) { return f.SoundType == game::PlaySound::Blocker; }),
              1);
    w.RunUntilIdle();
}

}  // namespace
