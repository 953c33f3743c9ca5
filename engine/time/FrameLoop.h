#pragma once

#include <functional>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/Logger.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// The engine's runtime for one game: clock, scene, routines and tweens, driven by Tick(dt).
// Tick advances game time (scaled) and unscaled time, then runs, in order: queued input; start
// hooks and container start calls; component updates; waits; tweens; deferred destruction;
// rendering; the end-of-frame work (the stored-settings flush).
class FrameLoop {
  public:
    // The cosmetic generator's fixed seed: looks repeat from run to run.
    static constexpr int kCosmeticSeed = 0x5eed;
    static constexpr double kDefaultStep = 1.0 / 60.0;

    FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    void Tick(double dt = kDefaultStep);
    // Ticks with a fixed step until `seconds` more of unscaled time have passed.
    void Run(double seconds, double dt = kDefaultStep);

    Clock& clock() { return clock_; }
    Scene& scene() { return scene_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }
    IRandom& cosmetic() { return cosmetic_; }
    Logger& logger() { return logger_; }

    void SetTimeScale(double scale) { clock_.SetTimeScale(scale); }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    void SetInputPhase(std::function<void()> phase) { input_ = std::move(phase); }
    // Runs once, in the start step of the next tick (the container's asynchronous starts).
    void QueueStart(std::function<void()> call) { scene_.QueueStartCall(std::move(call)); }
    void SetRenderPhase(std::function<void()> phase) { render_ = std::move(phase); }
    void AddEndOfFrame(std::function<void()> work) { endOfFrame_.push_back(std::move(work)); }

    // Routines that have started and not finished.
    int WaitingRoutines() const { return scheduler_.WaitingRoutines(); }

  private:
    Clock clock_;
    Logger logger_;
    Random cosmetic_;
    Scene scene_;
    Scheduler scheduler_;
    TweenManager tweens_;
    int targetFrameRate_ = 60;
    std::function<void()> input_;
    std::function<void()> render_;
    std::vector<std::function<void()>> endOfFrame_;
};

}  // namespace engine
