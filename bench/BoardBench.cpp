#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

// A 9 x 10 board of random fruit with a few blockers and a goal it will not reach.
std::shared_ptr<game::WrapperLevelData> Level() {
    engine::Random r(11);
    std::vector<std::string> rows;
    for (int i = 0; i < 10; ++i) {
        std::string row;
        for (int c = 0; c < 9; ++c) {
            row += std::string(c == 0 ? "" : " ") + static_cast<char>('A' + r.Int(0, 4)) +
                   std::to_string(r.Int(1, 3));
        }
        rows.push_back(row);
    }
    return testsupport::LevelBuilder()
        .Rows(rows)
        .Blocker(game::BlockerType::BoxH3, {{4, 4}, {4, 5}})
        .Blocker(game::BlockerType::Ice, {{7, 1}})
        .Blocker(game::BlockerType::Chain, {{2, 7}})
        .Usable({0, 1, 2, 3})
        .GoalFruit(0, 99)
        .Moves(60)
        .Seed(5)
        .Build();
}

// A level played by the random tapper until it ends, reported as game seconds simulated per
// second of wall time.
void BM_RandomTapperPlaysALevel(benchmark::State& state) {
    double simulated = 0.0;
    for (auto _ : state) {
        testsupport::BoardWorld world;
        world.checkInvariants = false;
        world.LoadAndOpen(Level());
        engine::Random tapper(3);
        const double start = world.Loop().clock().Time();
        for (int frame = 0; frame < 60 * 300; ++frame) {
            if (world.outOfMoves > 0 || world.noMerges > 0 || world.wins > 0) {
                break;
            }
            if (frame % 12 == 0) {
                world.RandomTap(tapper);
            }
            world.Tick();
        }
        simulated += world.Loop().clock().Time() - start;
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomTapperPlaysALevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
