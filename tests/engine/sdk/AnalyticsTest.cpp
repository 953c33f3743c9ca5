#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/JsonLinesFile.h"
#include "engine/sdk/AnalyticsService.h"
#include "engine/sdk/PublisherSdk.h"

namespace {

namespace fs = std::filesystem;

TEST(AnalyticsTest, EveryCallIsOneJsonLineInTheSameFile) {
    const fs::path dir =
        fs::temp_directory_path() / ("orchard-analytics-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::JsonLinesFile file((dir / "home" / "analytics.jsonl").string());
    engine::AnalyticsService analytics(file);
    engine::PublisherSdk sdk(file);
    sdk.GameStarted("00003");
    analytics.DesignEvent("LevelStart:Level00003");
    analytics.DesignEvent("LevelComplete:Level00003", 4.0f);
    sdk.GameFinished(true, 4.0f, "00003");

    std::ifstream in(file.Path());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], nlohmann::json({{"event", "game_started"}, {"level", "00003"}}));
    EXPECT_EQ(lines[1], nlohmann::json({{"event", "design"}, {"name", "LevelStart:Level00003"}}));
    EXPECT_EQ(lines[2]["value"], 4.0);
    EXPECT_EQ(lines[3],
              nlohmann::json(
                  {{"event", "game_finished"}, {"won", true}, {"score", 4.0}, {"level", "00003"}}));
    fs::remove_all(dir);
}

}  // namespace
