/*
 * Plays the same seeded level in two worlds and compares their board hashes, to show that a board
 * depends only on its level, its taps and its ticks. One test reuses a world torn down in the
 * middle of a merge, one compares after each frame, and one adds a tap that merges nothing. Both
 * worlds must run for equal times before a comparison, or they would differ for that reason alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/random/Random.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using game::BlockerType;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;

LevelBuilder Level() {
    return LevelBuilder()
        .Rows({"A1 B1 C1 A2 B2 C2", "B1 A1 A1 B2 C1 A1", "C2 B1 TN A1 B1 C1", "A1 C1 B1 C2 A2 B1",
               "B2 A1 C1 B1 A1 C2"})
        .Blocker(BlockerType::BoxH2, {{1, 1}, {1, 2}})
        .Blocker(BlockerType::Ice, {{3, 4}})
        .Usable({0, 1, 2})
        .Grades({1, 2})
        .GoalFruit(0, 30)
        .Moves(200)
        .Seed(77);
}

// Equal runs of draws stand in for equal generator states. Drawing advances the world's generator,
// so this belongs after the other comparisons.
std::vector<int> NextDraws(BoardWorld& w, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(w.RandomGenerator().Int(0, 1'000'000));
    }
    return out;
}

// Taps cells in list order until one starts a merge.
bool StartAMerge(BoardWorld& w) {
    for (const auto& cell : w.Creator().CellItemModels()) {
        // Picks only a cell with a partner, since a tap on a lone fruit starts no merge. If the
        // board has no pair, the result is false and the caller's assertion stops the test.
        if (w.Controller().IsUsableModel(*cell) && w.Controller().GetGroup(cell).size() >= 2) {
            return w.Tap(static_cast<int>(cell->GridAddress.x),
                         static_cast<int>(cell->GridAddress.y));
        }
    }
    return false;
}

TEST(DeterminismTest, ALevelTornDownMidMoveRebuildsLikeACleanOne) {
    BoardWorld used;
    used.LoadAndOpen(Level().Build());
    ASSERT_TRUE(used.Tap(3, 1));  // the two A1 of row 3 merge
    used.Run(0.45, 0.001);        // the merge has settled, its fall is moving
    ASSERT_TRUE(StartAMerge(used));
    used.Run(0.1, 0.001);  // in the middle of the next merge
    ASSERT_GT(used.Scope()->Size(), 0u);
    // Taken before the teardown, so the count checked after it is that of the old level's scope.
    const auto old = used.Scope();
    used.Teardown();
    EXPECT_EQ(old->Size(), 0u) << "no routine of the old level is left";
    used.Tick();
    used.LoadAndOpen(Level().Build());
    used.Run(1.0);

    BoardWorld clean;
    clean.LoadAndOpen(Level().Build());
    clean.Run(1.0);

    EXPECT_EQ(used.BoardHash(), clean.BoardHash());
    EXPECT_EQ(used.Model().MoveCount(), clean.Model().MoveCount());
    EXPECT_EQ(used.Model().Tutorial(), clean.Model().Tutorial());
    EXPECT_EQ(NextDraws(used, 100), NextDraws(clean, 100));
}

TEST(DeterminismTest, TheSameTapsGiveTheSameBoardEveryFrame) {
    BoardWorld a;
    BoardWorld b;
    a.LoadAndOpen(Level().Build());
    b.LoadAndOpen(Level().Build());
    // Each world has its own tap generator with the same seed. Sharing one would hand the two
    // worlds alternate draws and so different taps.
    engine::Random tapsA(5);
    engine::Random tapsB(5);
    for (int frame = 0; frame < 1500; ++frame) {
        if (frame % 7 == 0) {
            a.RandomTap(tapsA);
            b.RandomTap(tapsB);
        }
        a.Tick();
        b.Tick();
        // Stops at the first frame that differs, which is the one worth looking into; later frames
        // would mostly repeat the failure.
        ASSERT_EQ(a.BoardHash(), b.BoardHash()) << "frame " << frame;
    }
}

TEST(DeterminismTest, TapsOnLoneFruitDoNotChangeLaterRefills) {
    auto level = LevelBuilder()
                     .Rows({"C1 B2 C2", "A1 B1 C1", "A1 C2 B1"})
                     .Usable({0, 1, 2})
                     .GoalFruit(0, 9)
                     .Seed(3);
    BoardWorld tapped;
    BoardWorld plain;
    tapped.LoadAndOpen(level.Build());
    plain.LoadAndOpen(level.Build());
    ASSERT_TRUE(tapped.Tap(2, 1));  // B2 alone: the camera shakes, nothing is drawn
    tapped.Run(0.3);
    plain.Run(0.3);
    // The two A1 of column 0 merge and leave a cell to refill. Had the earlier shake used up a
    // draw, the new fruit could differ between the worlds.
    ASSERT_TRUE(tapped.Tap(0, 0));
    ASSERT_TRUE(plain.Tap(0, 0));
    tapped.RunUntilIdle();
    plain.RunUntilIdle();
    EXPECT_EQ(tapped.BoardHash(), plain.BoardHash());
}

}  // namespace
