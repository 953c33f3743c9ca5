/*
 * Feeds hand-made result rows to DifficultyBands::Check and compares its messages. The win rate
 * and the no-merge losses are judged separately, so one row can give two messages, while a row
 * without a band gives a single message saying so. Level numbers are taken from both sides of the
 * band edges, such as 5 and 6, 11 and 12, or 50 and 51.
 */
#include "tools/DifficultyBands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using tools::DifficultyBands;
using tools::PlayTable;

PlayTable::Row Row(std::optional<int> level, int runs, int wins, int noMerge = 0) {
    PlayTable::Row row;
    row.level = level ? std::to_string(*level) : "easy.json";
    row.number = level;
    row.runs = runs;
    row.wins = wins;
    row.noMerge = noMerge;
    // What is neither a win nor a no-merge loss counts as out of moves: 100 runs with 85 wins and
    // 1 no merge leave 14.
    row.outOfMoves = runs - wins - noMerge;
    return row;
}

TEST(DifficultyBandsTest, BothEndsOfABandCountAndNoMergeLossesWaitForLevelTwelve) {
    struct Case {
        PlayTable::Row row;
        std::vector<std::string> expected;
    };
    // Rows of 200 runs allow half percents: 183 wins are 91.5 %, just under a band that starts at
    // 92 %.
    const std::vector<Case> cases = {
        {Row(1, 100, 100), {}},
        {Row(5, 100, 92), {}},
        {Row(5, 200, 183), {"level 5: casual wins 91.5 % of 200 runs; its band is at least 92 %"}},
        {Row(6, 100, 80), {}},
        {Row(11, 100, 92), {}},
        {Row(11, 200, 185), {"level 11: casual wins 92.5 % of 200 runs; its band is 80 to 92 %"}},
        {Row(6, 100, 79), {"level 6: casual wins 79.0 % of 100 runs; its band is 80 to 92 %"}},
        {Row(12, 100, 75, 25), {}},
        {Row(15, 100, 86), {"level 15: casual wins 86.0 % of 100 runs; its band is 75 to 85 %"}},
        {Row(16, 100, 60), {}},
        {Row(28, 100, 81), {"level 28: casual wins 81.0 % of 100 runs; its band is 60 to 80 %"}},
        {Row(29, 100, 45), {}},
        {Row(50, 100, 70), {}},
        {Row(50, 100, 44), {"level 50: casual wins 44.0 % of 100 runs; its band is 45 to 70 %"}},
        {Row(8, 100, 85, 1),
         {"level 8: 1 of 100 runs lost by no merge; no level before 12 may lose that way"}},
        {Row(3, 100, 50, 2),
         {"level 3: casual wins 50.0 % of 100 runs; its band is at least 92 %",
          "level 3: 2 of 100 runs lost by no merge; no level before 12 may lose that way"}},
        {Row(51, 100, 60), {"level 51: no band for this level"}},
        {Row(std::nullopt, 100, 60), {"easy.json: no band: the file name gives no level number"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DifficultyBands::Check(c.row), c.expected) << c.row.level;
    }
}

}  // namespace
