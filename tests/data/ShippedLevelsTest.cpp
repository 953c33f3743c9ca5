// The fifty levels we ship: named as the game reads them, each won by a casual player, and
// pictures of some of them at their start.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/scene/BoardLayout.h"
#include "app/world/HeadlessWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "framework/io/FileSystem.h"
#include "game/state/GameModel.h"
#include "tools/Bot.h"
#include "tools/Playout.h"

namespace {

namespace fs = std::filesystem;

// Sets the expected file names and the range of the playing test alike, so adding a level means
// changing it here.
constexpr int kLevels = 50;

std::string FilePath(int number) {
    return std::string(ORCHARD_SOURCE_DATA_DIR) + "/" + game::GameModel::LevelFileName(number) +
           ".json";
}

std::shared_ptr<game::WrapperLevelData> Read(int number) {
    // The result can be null, so callers assert on it before they use the level.
    return qv::drux::framework::FileSystem::Load<game::WrapperLevelData>(FilePath(number));
}

TEST(ShippedLevelsTest, TheLevelFolderHoldsTheFiftyFilesTheGameReadsAndNothingElse) {
    std::set<std::string> expected;
    for (int number = 1; number <= kLevels; ++number) {
        expected.insert(fs::path(FilePath(number)).filename().string());
    }
    std::set<std::string> found;
    // The folder is taken from level 1's path. Every entry counts, folders too, so a stray file
    // fails the comparison as surely as a missing level.
    for (const auto& entry : fs::directory_iterator(fs::path(FilePath(1)).parent_path())) {
        found.insert(entry.path().filename().string());
    }
    EXPECT_EQ(found, expected);
}

class LevelPlayed : public ::testing::TestWithParam<int> {};

// A level that a casual player never wins in twenty tries is broken, whatever its band says.
TEST_P(LevelPlayed, IsWonByTheCasualBotInTwentyRuns) {
    const auto level = Read(GetParam());
    ASSERT_TRUE(level);
    int wins = 0;
    for (int run = 0; run < 20; ++run) {
        // Each try gets its own number, 1 to 20, so the tries differ from one another while a
        // rerun of the test uses the same numbers.
        tools::Bot bot(tools::Bot::Kind::Casual, run + 1);
        // The comparison adds 1 for a win and 0 for any other outcome.
        wins += tools::Playout::Play(*level, bot).outcome == tools::Playout::Outcome::Won;
    }
    EXPECT_GT(wins, 0);
}

// Range leaves out its end, so the + 1 is what brings in level 50.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelPlayed, ::testing::Range(1, kLevels + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Names each case after its level, such as Level7, so a failure shows
                             // the level number and not a position counted from 0.
                             return "Level" + std::to_string(info.param);
                         });

TEST(ShippedLevelsTest, PicturesOfLevelsAtTheirStartShowEveryCell) {
    for (const int number : {1, 8, 15, 30, 50}) {
        SCOPED_TRACE("level " + std::to_string(number));
        app::world::HeadlessWorld world;
        const auto level = Read(number);
        ASSERT_TRUE(level);
        world.LoadAndOpen(level);
        // Gives the opened level half a second before the picture is taken.
        world.Run(0.5);
        const std::string path = std::string(ORCHARD_SCREENSHOT_DIR) + "/levels/level_" +
                                 std::to_string(number) + ".png";
        world.SavePng(path);
        const engine::Image frame = engine::PngFile::Read(path);
        const engine::Color background = app::scene::kBackgroundColor;
        for (int row = 0; row < level->RowCount; ++row) {
            for (int column = 0; column < level->ColumnCount; ++column) {
                // The point at the cell's column and row in world units, where something other
                // than background must be drawn.
                const engine::Vector3 at = world.Parts().camera->WorldToScreenPoint(
                    {static_cast<float>(column), static_cast<float>(row), 0.0f});
                const int x = static_cast<int>(at.x);
                // Image rows count from the top and screen y from the bottom.
                const int y = frame.Height() - 1 - static_cast<int>(at.y);
                // Must come before the pixel is read, since x and y index the image. A cell off
                // the screen ends the whole test, including the levels still to come.
                ASSERT_TRUE(x >= 0 && x < frame.Width() && y >= 0 && y < frame.Height())
                    << "cell (" << row << ", " << column << ") is on the screen";
                const engine::Color c = frame.Pixel(x, y);
                // The channel differences are summed, so a cell passes when it is 0.02 off in two
                // channels, but not when it is 0.02 off in one.
                EXPECT_GT(std::abs(c.r - background.r) + std::abs(c.g - background.g) +
                              std::abs(c.b - background.b),
                          0.03f)
                    << "cell (" << row << ", " << column << ") shows something";
            }
        }
    }
}

}  // namespace
