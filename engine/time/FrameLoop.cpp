#include "engine/time/FrameLoop.h"

namespace engine {

FrameLoop::FrameLoop()
    : cosmetic_(kCosmeticSeed),
      scene_(clock_, cosmetic_, logger_),
      scheduler_(clock_),
      tweens_(clock_, cosmetic_) {}

void FrameLoop::Tick(double dt) {
    Scheduler::Enter entered(scheduler_);
    clock_.Advance(dt);
    if (input_) {
        input_();
    }
    scene_.RunStarts();
    scene_.RunStartCalls();
    scene_.RunUpdates(static_cast<float>(clock_.DeltaTime()));
    scheduler_.RunWaits();
    tweens_.Step();
    scene_.ProcessDestroyed();
    if (render_) {
        render_();
    }
    for (auto& work : endOfFrame_) {
        work();
    }
}

void FrameLoop::Run(double seconds, double dt) {
    // Unscaled, so a stopped game clock cannot hold the run forever; the slack absorbs the
    // rounding of summed steps.
    const double end = clock_.UnscaledTime() + seconds - 1e-9;
    while (clock_.UnscaledTime() < end) {
        Tick(dt);
    }
}

}  // namespace engine
