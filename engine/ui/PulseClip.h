#pragma once

#include "engine/core/Vector3.h"
#include "engine/ui/AnimationClip.h"

namespace engine::ui {

// Scales the object from its scale at the start up to `peak` times that and back, along half a
// sine wave (a peak below 1 presses it down instead). Leaving the state restores the scale.
class PulseClip : public AnimationClip {
  public:
    // Throws std::invalid_argument unless the duration is positive.
    PulseClip(float duration, float peak, bool loops = false);

    float Duration() const override { return duration_; }
    bool Loops() const override { return loops_; }
    void Enter(GameObject& target) override;
    void Sample(GameObject& target, float time) override;
    void Exit(GameObject& target) override;

  private:
    float duration_;
    float peak_;
    bool loops_;
    Vector3 base_ = Vector3::One();
};

}  // namespace engine::ui
