#include "engine/ui/TutorialHighlight.h"

#include "engine/ui/Image.h"

namespace engine::ui {

bool TutorialHighlight::IsHighlighting() const {
    return IsActiveAndEnabled() && fadeImage_ != nullptr && !fadeImage_->IsDestroyed() &&
           fadeImage_->IsDrawn();
}

}  // namespace engine::ui
