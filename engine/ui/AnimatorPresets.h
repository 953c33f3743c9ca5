#pragma once

#include <string>

namespace engine::ui {

class Animator;

// The animators the game's looks use, made of the scripted clips. Each adds its states to an
// animator that has none yet.
class AnimatorPresets {
  public:
    static constexpr float kPulseSeconds = 0.3f;
    static constexpr float kPulsePeak = 1.25f;
    static constexpr float kCloseSeconds = 0.3f;

    // Rests in "Idle"; `trigger` plays one "Pulse" (scale up and back), then it rests again.
    static void Pulse(Animator& animator, const std::string& trigger = "Start");
    // Shows the object in "Show"; `trigger` fades it to invisible in "Close", where it stays
    // until the animator is enabled again.
    static void Closable(Animator& animator, const std::string& trigger = "Close");
};

}  // namespace engine::ui
