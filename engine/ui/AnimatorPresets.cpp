/*
 * Fills an animator with a resting state and a triggered one. The resting state is added first
 * because the first state is the default, and both exist before AddTransition looks its target up.
 */
#include "engine/ui/AnimatorPresets.h"

#include <memory>

#include "engine/ui/Animator.h"
#include "engine/ui/FadeClip.h"
#include "engine/ui/HoldClip.h"
#include "engine/ui/PulseClip.h"

namespace engine::ui {

void AnimatorPresets::Pulse(Animator& animator, const std::string& trigger) {
    animator.AddState("Idle", std::make_unique<HoldClip>());
    animator.AddState("Pulse", std::make_unique<PulseClip>(kPulseSeconds, kPulsePeak), "Idle");
    animator.AddTransition(trigger, "Pulse");
}

void AnimatorPresets::Closable(Animator& animator, const std::string& trigger) {
    animator.AddState("Show", std::make_unique<HoldClip>());
    animator.AddState("Close", std::make_unique<FadeClip>(kCloseSeconds));
    animator.AddTransition(trigger, "Close");
}

}  // namespace engine::ui
