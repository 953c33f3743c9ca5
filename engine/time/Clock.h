#pragma once

#include <cstdint>

namespace engine {

// Game time (scaled) and unscaled time, in double seconds, advanced only by the frame loop.
class Clock {
  public:
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double DeltaTime() const { return deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }

    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0.0 ? 0.0 : scale; }

    // Number of the tick in progress (or the last one run, between ticks); 0 before any tick.
    std::int64_t Frame() const { return frame_; }

    void Advance(double dt);

  private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double timeScale_ = 1.0;
    std::int64_t frame_ = 0;
};

}  // namespace engine
