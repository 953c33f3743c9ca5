/*
 * Taps TNT and blender power-ups on small hand-written boards and checks which cells are cleared,
 * when, and how chains and blockers respond. The fixture opens a level from text rows, listed from
 * the top down, so row 0 is the last string. A tap applies its first effects at once, so the blast
 * tests look at the cells before running a frame. Later blender rings, the fall and the refill
 * come only as the loop's clock advances, and each test ends by running the board until it is
 * idle.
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

class PowerUpTest : public ::testing::Test {
  protected:
    void Load(std::vector<std::string> rows) {
        w.LoadAndOpen(
            LevelBuilder().Rows(std::move(rows)).Usable({0, 1, 2}).GoalFruit(0, 9).Build());
    }
    bool Empty(int r, int c) { return w.At(r, c)->IsEmpty; }
    BoardWorld w;
};

TEST_F(PowerUpTest, ATntInACornerBlastsItsThreeNeighbours) {
    Load({"A1 B1 C1", "TN A2 B2"});
    // Drops the events gathered while the level opened, so front() below is the first one the tap
    // caused.
    w.feelings.clear();
    ASSERT_TRUE(w.Tap(0, 0));
    EXPECT_TRUE(Empty(0, 0)) << "the TNT itself";
    EXPECT_TRUE(Empty(1, 0));
    EXPECT_TRUE(Empty(0, 1));
    EXPECT_TRUE(Empty(1, 1));
    EXPECT_FALSE(Empty(0, 2));
    EXPECT_FALSE(Empty(1, 2));
    EXPECT_EQ(w.feelings.front().SoundType, game::PlaySound::TNT);
    EXPECT_EQ(w.Model().MoveCount(), 20) << "a power-up spends no move";
    w.RunUntilIdle();
}

TEST_F(PowerUpTest, ATntInTheMiddleSparesTopGrades) {
    Load({"A1 A3 B2", "C1 TN C3", "B1 A2 B1"});
    ASSERT_TRUE(w.Tap(1, 1));
    // These are the six neighbours of grade 1 or 2; the other two, (2, 1) and (1, 2), hold grade 3
    // and are checked below.
    for (auto [r, c] :
         std::vector<std::pair<int, int>>{{2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {2, 2}}) {
        EXPECT_TRUE(Empty(r, c)) << r << "," << c;
    }
    EXPECT_EQ(w.At(2, 1)->CellValue, 3) << "top grades survive";
    EXPECT_EQ(w.At(1, 2)->CellValue, 3);
    w.RunUntilIdle();
}

TEST_F(PowerUpTest, ChainedPowerUpsFireOnceEach) {
    Load({"A1 A1 A1 A1", "A1 TN TN A1", "A1 A1 A1 A1"});
    int tnts = 0;
    auto feelings = w.Record<game::FeelingEvent>();
    ASSERT_TRUE(w.Tap(1, 1));
    for (const auto& f : *feelings) {
        tnts += f.SoundType == game::PlaySound::TNT ? 1 : 0;
    }
    EXPECT_EQ(tnts, 2) << "the second does not fire the first back";
    // The blast of (1, 1) covers columns 0 to 2 and that of (1, 2) columns 1 to 3, so the whole
    // board empties only if both go off.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_TRUE(Empty(r, c)) << r << "," << c;
        }
    }
    w.RunUntilIdle();
}

TEST_F(PowerUpTest, ABigBlockerBesideATntTakesOneHit) {
    w.LoadAndOpen(LevelBuilder()
                      .Rows({"A1 B1 B1", "TN B1 B1", "A1 C1 C1"})
                      .Blocker(BlockerType::BoxH4, {{1, 1}, {1, 2}, {2, 1}, {2, 2}})
                      .GoalFruit(0, 9)
                      .Build());
    const auto box = w.Creator().BlockerItemModels()[0];
    w.Tap(1, 0);
    // Two cells of the box, (1, 1) and (2, 1), touch the TNT, so a hit counted per cell would
    // leave 2.
    EXPECT_EQ(box->Health, 3);
    w.RunUntilIdle();
}

TEST_F(PowerUpTest, TheBlenderBlastsRingByRingThenTheTapStartsTheFall) {
    Load({"A1 A1 .. .. C1", "A1 A1 A1 BL B1", "C1 C1 C2 A2 C1"});
    // Left of the blender: (1, 2) ring 1, (1, 1) ring 2, (1, 0) ring 3; below: (0, 3) ring 1;
    // the empty cells above are no targets, nor is anything off its row and column.
    ASSERT_TRUE(w.Tap(1, 3));
    const double t0 = w.Loop().clock().Time();
    EXPECT_TRUE(Empty(1, 2));
    EXPECT_TRUE(Empty(0, 3));
    EXPECT_TRUE(Empty(1, 4)) << "ring 1 on the right";
    EXPECT_FALSE(Empty(1, 1));
    EXPECT_TRUE(w.At(1, 3)->IsRunnig) << "the blender's cell stays busy through its rings";
    // Runs 1 ms frames until t seconds after the tap. Time only moves forward, so the calls must
    // come in rising order; the 1e-9 keeps rounding in the summed clock from adding a frame.
    auto at = [&](double t) {
        while (w.Loop().clock().Time() - t0 < t - 1e-9) {
            w.Tick(0.001);
        }
    };
    at(0.099);
    EXPECT_FALSE(Empty(1, 1));
    at(0.11);
    EXPECT_TRUE(Empty(1, 1));
    EXPECT_FALSE(Empty(1, 0));
    at(0.21);
    EXPECT_TRUE(Empty(1, 0));
    EXPECT_TRUE(w.At(1, 3)->IsRunnig);
    // Ring 3 fired at about 0.2 s, yet the cell stays busy for one more interval of 0.1 s before
    // the fall may start.
    at(0.299);
    EXPECT_TRUE(w.At(1, 3)->IsRunnig);
    at(0.31);
    EXPECT_FALSE(w.At(1, 3)->IsRunnig);
    at(0.33);
    EXPECT_FALSE(Empty(1, 0)) << "the fall followed the last ring: (2, 0) dropped in";
    at(0.5);
    EXPECT_FALSE(Empty(1, 3)) << "and the refill after it";
    w.RunUntilIdle();
}

TEST_F(PowerUpTest, ABlenderWithoutTargetsClearsItselfAtOnceAndOneWithATntFiresIt) {
    Load({"A3 .. B3", ".. BL ..", "C3 .. A3"});
    ASSERT_TRUE(w.Tap(1, 1));
    EXPECT_TRUE(Empty(1, 1));
    EXPECT_FALSE(w.At(1, 1)->IsRunnig);
    w.RunUntilIdle();

    BoardWorld chained;
    chained.LoadAndOpen(
        LevelBuilder().Rows({"A1 A1 A1 A1", "BL A1 TN A1", "A2 A2 A2 A2"}).GoalFruit(0, 9).Build());
    chained.Tap(1, 0);
    EXPECT_FALSE(chained.At(1, 2)->IsEmpty) << "ring 2 comes 0.1 s later";
    chained.Run(0.105, 0.001);
    EXPECT_TRUE(chained.At(1, 2)->IsEmpty);
    // (2, 3) shares neither row nor column with the blender at (1, 0), so only the TNT's own blast
    // can have emptied it.
    EXPECT_TRUE(chained.At(2, 3)->IsEmpty) << "the TNT cleared its own neighbours";
    chained.RunUntilIdle();
}

}  // namespace
