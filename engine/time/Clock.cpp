/*
 * Steps scaled and unscaled time together; a negative step counts as zero but still advances the
 * frame number.
 */
#include "engine/time/Clock.h"

namespace engine {

void Clock::Advance(double dt) {
    if (dt < 0.0) {
        dt = 0.0;
    }
    ++frame_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
}

}  // namespace engine
