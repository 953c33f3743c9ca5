#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/AnimationClip.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

class Graphic;

// Fades the object to invisible: the alpha of every graphic and every renderer's material on
// the object and below it goes linearly from its value at the start to 0, and stays there.
// Leaving the state gives each its alpha back, so the object shows again the next time.
class FadeClip : public AnimationClip {
  public:
    // Throws std::invalid_argument unless the duration is positive.
    explicit FadeClip(float duration);

    float Duration() const override { return duration_; }
    void Enter(GameObject& target) override;
    void Sample(GameObject& target, float time) override;
    void Exit(GameObject& target) override;

  private:
    template <class T>
    struct Faded {
        Handle<T> part;
        float alpha = 1.0f;
    };

    float duration_;
    std::vector<Faded<Graphic>> graphics_;
    std::vector<Faded<Renderer>> renderers_;
};

}  // namespace engine::ui
