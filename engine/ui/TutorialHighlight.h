#pragma once

#include "engine/render/DrawAbove.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::ui {

// Shows its object through the tutorial's full-screen fade image: while the component is
// enabled and the fade image it points at is drawn, the object (its renderers, or its graphics
// when it is a piece of UI) is drawn just above the overlay instead of under it.
class TutorialHighlight : public DrawAbove {
  public:
    void SetFadeImage(Image* fadeImage);
    // nullptr when none was set or it has been destroyed.
    Image* FadeImage() const { return fadeImage_.Get(); }

    // Enabled on an active object with a fade image that is drawn.
    bool IsHighlighting() const;
    // The fade image while highlighting, else nullptr.
    const Drawable* Above() const override;

    // The highlight that is highlighting `obj`: one on it or on the nearest object above it
    // that has a highlighting one; nullptr when `obj` is not highlighted.
    static const TutorialHighlight* Covering(const GameObject& obj);
    // Some object of the scene is highlighted (and so shows above the overlay).
    static bool AnyHighlighting(const Scene& scene);

  private:
    Handle<Image> fadeImage_;
};

}  // namespace engine::ui
