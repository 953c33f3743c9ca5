#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

class Image;

// Shows its object through the tutorial's full-screen fade image: while the component is
// enabled and the fade image it points at is drawn, the object (its renderers, or its graphics
// when it is a piece of UI) is drawn just above the overlay instead of under it.
class TutorialHighlight : public Component {
  public:
    void SetFadeImage(Image* fadeImage) { fadeImage_ = fadeImage; }
    Image* FadeImage() const { return fadeImage_; }

    // Enabled on an active object with a fade image that is drawn.
    bool IsHighlighting() const;

  private:
    Image* fadeImage_ = nullptr;
};

}  // namespace engine::ui
