#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/state/LevelValidator.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using game::BlockerType;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;

// A random level of the given size with blockers of every kind, fruit of four kinds at grades
// 1 to 3 and a power-up here and there.
LevelBuilder RandomLevel(int seed, int rows, int columns) {
    engine::Random r(seed);
    std::vector<std::string> lines;
    for (int i = 0; i < rows; ++i) {
        std::string line;
        for (int c = 0; c < columns; ++c) {
            const int roll = r.Int(0, 40);
            std::string cell = roll == 0   ? "TN"
                               : roll == 1 ? "BL"
                                           : std::string(1, static_cast<char>('A' + r.Int(0, 4))) +
                                                 std::to_string(r.Int(1, 4));
            line += (c == 0 ? "" : " ") + cell;
        }
        lines.push_back(line);
    }
    LevelBuilder b;
    b.Rows(lines)
        .Usable({0, 1, 2, 3})
        .Grades({1, 1, 2})
        .GoalFruit(r.Int(0, 4), 40)
        .GoalBlocker(BlockerType::Chain, 9)
        .Moves(400)
        .Baskets(2, 2)
        .Seed(seed);
    const BlockerType kinds[] = {BlockerType::BoxH1,  BlockerType::BoxH2, BlockerType::BoxH3,
                                 BlockerType::BoxH4,  BlockerType::Ice,   BlockerType::Chain,
                                 BlockerType::Gelatin};
    // Every other cell from row 1 on, so no two blockers share a cell and the box has room.
    for (int k = 0; k < 7; ++k) {
        const int row = 1 + (2 * k) / (columns - 1);
        const int col = (2 * k) % (columns - 1);
        if (k == 0) {
            b.Blocker(kinds[k], {{row, col}, {row, col + 1}});
        } else {
            b.Blocker(kinds[k], {{row, col}});
        }
    }
    return b;
}

// Five levels, a thousand random actions each (taps, boosters, basket purchases), the board's
// invariants checked after every frame; after each level, once it is quiet, its scope ends
// and nothing of it is left busy or waiting.
TEST(SoakTest, FiveThousandActionsOverFiveLevels) {
    BoardWorld w;
    engine::Random tapper(2024);
    const std::pair<int, int> sizes[] = {{10, 9}, {6, 6}, {9, 7}, {4, 8}, {8, 9}};
    int actions = 0;
    for (int level = 0; level < 5; ++level) {
        LevelBuilder builder = RandomLevel(100 + level, sizes[level].first, sizes[level].second);
        auto record = builder.Build();
        EXPECT_EQ(game::LevelValidator::Validate(*record, "soak"), std::vector<std::string>{});
        w.Model().SetCoinCount(2000);
        w.LoadAndOpen(record);
        for (int i = 0; i < 1000; ++i, ++actions) {
            if (!w.Controller().IsLevelRunning()) {
                w.Controller().SetIsLevelRunning(true);  // play on after a win
            }
            w.RandomAction(tapper);
            for (int f = 0; f < 1 + tapper.Int(0, 20); ++f) {
                w.Tick();
            }
        }
        ASSERT_TRUE(w.RunUntilIdle(60.0)) << "level " << level << " never settled";
        const auto scope = w.Scope();
        w.Teardown();
        w.Tick();
        EXPECT_EQ(scope->Size(), 0u) << "a routine of level " << level << " is left";
        EXPECT_EQ(w.Loop().scheduler().PendingWaits(), 0u);
    }
    EXPECT_EQ(actions, 5000);
    EXPECT_EQ(w.Loop().scheduler().FailureCount(), 0);
}

}  // namespace
