/*
 * Checks which cell each kind of bot picks on small hand-written boards. Choice asks a bot for a
 * move and returns it as a (row, column) pair, or nothing when the bot finds no tap, and the tests
 * compare that with cells read off the board text. No choice is carried out, so one opened board
 * can serve hundreds of bots with different seeds. Cell order means row 0, the last text line,
 * from left to right, and then the rows above it.
 */
#include "tools/Bot.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using game::BlockerType;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;
using tools::Bot;
using Cell = std::pair<int, int>;

std::optional<Cell> Choice(Bot& bot, BoardWorld& w) {
    const auto cell = bot.Choose(w);
    if (!cell) {
        return std::nullopt;
    }
    return Cell{cell->row, cell->column};
}

TEST(BotTest, GreedyTapsTheLargestGroupElseTheFirstPowerUp) {
    struct Case {
        const char* what;
        LevelBuilder level;
        std::optional<Cell> tap;  // (row, column); row 0 is the last line
    };
    // In the first case the B1 group holds [1, 1], [1, 2] and [2, 2], three cells against two for
    // each other group, and [1, 1] is its first cell because lower rows come first.
    const std::vector<Case> cases = {
        {"the largest group, at its first cell in cell order",
         LevelBuilder().Rows({"A1 A1 B1", "C1 B1 B1", "C1 A2 A2"}), Cell{1, 1}},
        {"of equal groups the first in cell order",
         LevelBuilder().Rows({"B1 B1 C2", "A1 C1 C1", "A1 B2 A2"}), Cell{0, 0}},
        {"top grades and power-ups form no group",
         LevelBuilder().Rows({"A3 A3 B1", "TN TN A1", "C1 B1 B1"}), Cell{0, 1}},
        {"no group: the first power-up in cell order",
         LevelBuilder().Rows({"A1 TN B1", "B1 A1 BL"}), Cell{0, 2}},
        {"a power-up under a blocker is out of reach",
         LevelBuilder().Rows({"A1 TN B1", "B1 A1 BL"}).Blocker(BlockerType::Ice, {{0, 2}}),
         Cell{1, 1}},
        {"a pair under a blocker is no group",
         LevelBuilder().Rows({"A1 A1 B1", "B1 C1 A1"}).Blocker(BlockerType::Chain, {{1, 0}}),
         std::nullopt},
        {"nothing to tap", LevelBuilder().Rows({"A1 B1", "B1 A1"}), std::nullopt},
    };
    // Taken by value, so the goal is added to a copy and not to the const table.
    for (Case c : cases) {
        BoardWorld w;
        w.LoadAndOpen(c.level.GoalFruit(0, 1).Build());
        Bot greedy(Bot::Kind::Greedy, 1);
        EXPECT_EQ(Choice(greedy, w), c.tap) << c.what;
    }
}

TEST(BotTest, CasualIsSeededAndTapsOnlyGroupsThatMergeTheLargestMoreOften) {
    // Groups: the four A1 (largest), two B1, two C2; D3 and lone fruit never merge.
    const auto level =
        LevelBuilder().Rows({"A1 A1 D3 B1", "A1 A1 C1 B1", "D3 C2 C2 D1"}).GoalFruit(0, 1);
    BoardWorld w;
    w.LoadAndOpen(level.Build());
    const std::set<Cell> largest{{1, 0}, {1, 1}, {2, 0}, {2, 1}};
    const std::set<Cell> mergeable{{1, 0}, {1, 1}, {2, 0}, {2, 1}, {1, 3}, {2, 3}, {0, 1}, {0, 2}};
    int inLargest = 0;
    std::set<Cell> tapped;
    const int seeds = 300;
    for (int seed = 1; seed <= seeds; ++seed) {
        Bot casual(Bot::Kind::Casual, seed);
        // A second bot with the same seed must agree, which shows that the choice follows from the
        // seed and the board.
        Bot same(Bot::Kind::Casual, seed);
        const auto cell = Choice(casual, w);
        ASSERT_TRUE(cell);
        EXPECT_EQ(Choice(same, w), cell) << "seed " << seed;
        EXPECT_EQ(mergeable.count(*cell), 1u) << cell->first << ", " << cell->second;
        inLargest += static_cast<int>(largest.count(*cell));
        tapped.insert(*cell);
    }
    // Half the time the largest, else any of three groups: two runs in three.
    EXPECT_GT(inLargest, seeds * 55 / 100);
    // With 300 seeds the expected count is 200, and the two limits allow 166 to 233.
    EXPECT_LT(inLargest, seeds * 78 / 100);
    EXPECT_EQ(tapped, mergeable) << "every cell of every group is tapped at some seed";
}

TEST(BotTest, CasualFiresSomePowerUpWhenNoGroupMerges) {
    BoardWorld w;
    w.LoadAndOpen(LevelBuilder().Rows({"A1 TN B1", "B1 A1 BL"}).GoalFruit(0, 1).Build());
    std::set<Cell> tapped;
    for (int seed = 1; seed <= 40; ++seed) {
        Bot casual(Bot::Kind::Casual, seed);
        tapped.insert(*Choice(casual, w));
    }
    // Equality needs both power-ups to turn up within the 40 seeds, BL at [0, 2] and TN at [1, 1],
    // and no lone fruit.
    EXPECT_EQ(tapped, (std::set<Cell>{{0, 2}, {1, 1}}));
}

TEST(BotTest, NamesAreTheOnesTheCommandTakes) {
    EXPECT_EQ(Bot::Named("greedy"), Bot::Kind::Greedy);
    EXPECT_EQ(Bot::Named("casual"), Bot::Kind::Casual);
    // Case matters, and an unknown name gives nullopt instead of an exception.
    EXPECT_EQ(Bot::Named("Casual"), std::nullopt);
    EXPECT_STREQ(Bot::Name(Bot::Kind::Greedy), "greedy");
}

}  // namespace
