#pragma once

#include "engine/ui/AnimationClip.h"

namespace engine::ui {

// A state that changes nothing: the object rests as it is.
class HoldClip : public AnimationClip {
  public:
    float Duration() const override { return 0.0f; }
    void Enter(GameObject&) override {}
    void Sample(GameObject&, float) override {}
    void Exit(GameObject&) override {}
};

}  // namespace engine::ui
