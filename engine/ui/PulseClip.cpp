/*
 * Enter captures the target's scale and Sample multiplies that captured value, never the current
 * one, so successive samples do not compound; Exit writes it back.
 */
#include "engine/ui/PulseClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"

namespace engine::ui {

PulseClip::PulseClip(float duration, float peak, bool loops)
    : duration_(duration), peak_(peak), loops_(loops) {
    // Negated so that NaN is refused as well.
    if (!(duration > 0.0f)) {
        throw std::invalid_argument("PulseClip: the duration must be positive, got " +
                                    std::to_string(duration));
    }
}

void PulseClip::Enter(GameObject& target) {
    base_ = target.LocalScale();
}

void PulseClip::Sample(GameObject& target, float time) {
    const float phase = std::clamp(time / duration_, 0.0f, 1.0f);
    // With peak 1.2, halfway through gives sin(pi/2) = 1 and the full factor 1.2.
    const float f = 1.0f + (peak_ - 1.0f) * std::sin(std::numbers::pi_v<float> * phase);
    target.SetLocalScale(base_ * f);
}

void PulseClip::Exit(GameObject& target) {
    target.SetLocalScale(base_);
}

}  // namespace engine::ui
