#pragma once

namespace engine {
class GameObject;
}

namespace engine::ui {

// A small scripted animation that an animator state plays on the animator's object. Each state
// owns its clip, so a clip may keep what it changed in order to put it back.
class AnimationClip {
  public:
    virtual ~AnimationClip() = default;

    // Seconds of one play (0: a still pose).
    virtual float Duration() const = 0;
    // A looping clip starts again at its end; one that does not holds its last pose.
    virtual bool Loops() const { return false; }

    // The state begins: the clip notes the values it is going to change.
    virtual void Enter(GameObject& target) = 0;
    // Shows the pose `time` seconds into the clip (0 to Duration).
    virtual void Sample(GameObject& target, float time) = 0;
    // The state ends: the values the clip changed go back to what Enter found.
    virtual void Exit(GameObject& target) = 0;
};

}  // namespace engine::ui
