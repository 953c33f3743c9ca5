#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/io/FileSystem.h"
#include "game/state/WrapperLevelData.h"
#include "tools/Bot.h"
#include "tools/Playout.h"

namespace {

// The level tool's full-size test level: 9 columns, 10 rows, a blocker of each sort, 30 moves.
std::shared_ptr<game::WrapperLevelData> Level() {
    return qv::drux::framework::FileSystem::Load<game::WrapperLevelData>(
        std::string(ORCHARD_TEST_DATA_DIR) + "/tool/LevelDatas/LevelData_0016.json");
}

// Whole playouts of the casual bot from load to the level's end, one seed after another, as
// `orchard-levels play` runs them.
void BM_CasualPlayoutsOfANineByTenLevel(benchmark::State& state) {
    const auto level = Level();
    int seed = 1;
    long long taps = 0;
    for (auto _ : state) {
        tools::Bot bot(tools::Bot::Kind::Casual, seed++);
        taps += tools::Playout::Play(*level, bot).taps;
    }
    state.counters["playouts_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["taps_per_playout"] =
        static_cast<double>(taps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CasualPlayoutsOfANineByTenLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
