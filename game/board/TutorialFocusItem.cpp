#include "game/board/TutorialFocusItem.h"

#include "engine/ui/TutorialHighlight.h"

namespace game {

void TutorialFocusItem::OpenTutorial(engine::ui::Image* fadeImage) {
    if (_tutorialFocus == nullptr) {
        return;
    }
    _tutorialFocus->SetFadeImage(fadeImage);
    // Off and on again, so the highlight starts afresh with this fade image.
    _tutorialFocus->SetEnabled(false);
    _tutorialFocus->SetEnabled(true);
}

void TutorialFocusItem::CloseTutorial() {
    if (_tutorialFocus != nullptr) {
        _tutorialFocus->SetEnabled(false);
    }
}

}  // namespace game
