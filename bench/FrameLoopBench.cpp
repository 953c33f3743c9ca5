/*
 * Times single ticks of the frame loop under two steady loads, one of tweens and parked routines,
 * one of queued taps. Each benchmark builds its load before the timed loop, so setup is not
 * measured.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/async/Task.h"
#include "engine/input/InputSystem.h"
#include "engine/time/FrameLoop.h"

namespace {

engine::Task<void> Waiting(engine::Scheduler* s) {
    // The condition never holds, so the routine stays parked for the whole run.
    co_await s->WaitUntil([] { return false; });
}

// One frame of the loop with 1,000 running tweens and 1,000 routines waiting.
void BM_FrameLoopTick(benchmark::State& state) {
    engine::FrameLoop loop;
    // Routines join the scheduler that is current when they start, so this must precede the Detach
    // calls.
    engine::Scheduler::Enter entered(loop.scheduler());
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& obj = loop.scene().CreateObject("item");
        // The huge duration keeps the tweens from finishing while frames are timed.
        loop.tweens().LocalMove(obj, {1.0f, 2.0f, 0.0f}, 1e6f);
        engine::Detach(Waiting(&loop.scheduler()));
    }
    for (auto _ : state) {
        loop.Tick();
    }
    state.counters["tweens"] = static_cast<double>(loop.tweens().ActiveCount());
    state.counters["routines"] = loop.WaitingRoutines();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameLoopTick);

// One frame that takes the next of a million scripted taps (on no button).
void BM_FrameWithAMillionScriptedTaps(benchmark::State& state) {
    engine::FrameLoop loop;
    engine::InputSystem input(loop.scene());
    input.Install(loop);
    constexpr int kTaps = 1'000'000;
    for (int i = 0; i < kTaps; ++i) {
        // Tap i is due at i default steps, which gives one tap per frame.
        input.ScheduleTap(i * engine::FrameLoop::kDefaultStep, {10.0f, 10.0f});
    }
    for (auto _ : state) {
        loop.Tick();
    }
    state.counters["taps_left"] = static_cast<double>(input.PendingScheduledTaps());
    state.SetItemsProcessed(state.iterations());
}
// The fixed count uses a tenth of the taps, so the queue never runs dry.
BENCHMARK(BM_FrameWithAMillionScriptedTaps)->Iterations(100'000);

}  // namespace

BENCHMARK_MAIN();
