/*
 * Checks the headless world that other tests and tools play levels in: its starting settings, its
 * logger, when it reports being quiet, and the frame it draws. The later tests load a small built
 * level and let some time run before they look. The picture test goes through a PNG on disk, then
 * uses the world's camera to find which pixel shows which cell.
 */
#include "app/world/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/scene/BoardLayout.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "tests/support/LevelBuilder.h"

namespace {

using app::world::HeadlessWorld;
using testsupport::LevelBuilder;

// Compares the sum of the three channel differences and ignores alpha: 0.005 off in each gives
// 0.015 and is near, 0.02 off in each gives 0.06 and is not.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.03f;
}

TEST(HeadlessWorldTest, StoredSettingsStartWithLevelThreeAndNoTutorialUnlessTheCallerSays) {
    HeadlessWorld plain;
    EXPECT_EQ(plain.Model().Level(), 3);
    EXPECT_EQ(plain.Model().Tutorial(), -1);
    EXPECT_EQ(plain.Model().CoinCount(), 500) << "the game model's own defaults fill the rest";

    HeadlessWorld::Options options;
    options.settings = {{"Level", 5}, {"CoinCount", 42}};
    HeadlessWorld set(options);
    EXPECT_EQ(set.Model().Level(), 5);
    EXPECT_EQ(set.Model().CoinCount(), 42);
    EXPECT_EQ(set.Model().Tutorial(), -1);
}

TEST(HeadlessWorldTest, TheLoggerIsOffAsTheGameKeepsIt) {
    HeadlessWorld world;
    EXPECT_FALSE(world.Loop().logger().IsEnabled());
}

TEST(HeadlessWorldTest, QuietWhenNoRoutineOfTheLevelWaits) {
    HeadlessWorld world;
    world.LoadAndOpen(LevelBuilder().Rows({"A1 A1 B1", "B2 C1 C2"}).GoalFruit(0, 3).Build());
    world.Run(0.2);
    EXPECT_TRUE(world.Quiet());
    world.TapAt(world.CellScreenPoint(1, 0));
    // Asked straight after the tap, before any more time runs, so the merge cannot have finished
    // yet.
    EXPECT_FALSE(world.Quiet()) << "the merge is under way";
    EXPECT_TRUE(world.RunUntilIdle());
    EXPECT_TRUE(world.Quiet());
    EXPECT_EQ(world.Model().MoveCount(), 19);
    EXPECT_EQ(world.Violations(), std::vector<std::string>{});
}

TEST(HeadlessWorldTest, AFrameIsWrittenAsPngWithTheBoardPlacedAsTheLevelFlowPlacesIt) {
    HeadlessWorld world;
    world.LoadAndOpen(LevelBuilder()
                          .Rows({"A1 B2 C3 D1", "E2 F3 G1 H2", "I3 J1 TN BL"})
                          .Blocker(game::BlockerType::BoxH2, {{1, 1}})
                          .GoalFruit(0, 3)
                          .Build());
    world.Run(0.5);
    const std::string path = std::string(ORCHARD_SCREENSHOT_DIR) + "/world/board.png";
    world.SavePng(path);
    const engine::Image frame = engine::PngFile::Read(path);
    // The fixed pixel positions below hold only for this frame size, so a different one ends the
    // test.
    ASSERT_EQ(frame.Width(), 540);
    ASSERT_EQ(frame.Height(), 960);
    auto pixel = [&](int row, int column) {
        // Cells sit at whole world units, with the column as x and the row as y.
        const engine::Vector3 at = world.Parts().camera->WorldToScreenPoint(
            {static_cast<float>(column), static_cast<float>(row), 0.0f});
        // Screen y grows upwards and image rows grow downwards, so y is flipped: screen y 0 is
        // image row 959.
        return frame.Pixel(static_cast<int>(at.x), frame.Height() - 1 - static_cast<int>(at.y));
    };
    const engine::Color background = app::scene::kBackgroundColor;
    EXPECT_TRUE(Near(frame.Pixel(4, 4), background)) << "outside the board";
    // The camera is centred over the board's columns: the middle of the frame lies between
    // its two middle columns.
    const engine::Vector3 middle = world.Parts().camera->WorldToScreenPoint({1.5f, 1.0f, 0.0f});
    // Four columns at x = 0 to 3 have their middle at 1.5, which must land on half of the 540
    // pixel width.
    EXPECT_NEAR(middle.x, 270.0f, 1.0f);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_FALSE(Near(pixel(row, column), background)) << row << ", " << column;
        }
    }
    EXPECT_FALSE(Near(pixel(1, 1), pixel(1, 0))) << "the box covers its cell";
}

}  // namespace
