/*
 * Drives one booster button from outside: callers pass in a price, a player level or a fade image,
 * and the methods push the result into the widgets. Price and lock are independent of each other,
 * so the order of those calls does not matter. A widget that was not set is skipped.
 */
#include "game/ui/BoosterButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TutorialHighlight.h"

namespace game {

void BoosterButton::SetPaymentText(int value, bool isOn) {
    const engine::Color c = isOn ? _openColor : _closeColor;
    if (PaymantBGImage != nullptr) {
        PaymantBGImage->SetColor(c);
    }
    if (BoosterBGImage != nullptr) {
        BoosterBGImage->SetColor(c);
    }
    if (PaymentText != nullptr) {
        PaymentText->SetText(std::to_string(value));
    }
}

void BoosterButton::OpenCloseControl(int level) {
    // The opening level itself counts as open: with OpenLevel 5, level 4 shows the lock and level
    // 5 enables the button.
    const bool open = level >= OpenLevel;
    if (LockObject != nullptr) {
        LockObject->SetActive(!open);
    }
    if (UnlockedObject != nullptr) {
        UnlockedObject->SetActive(open);
    }
    if (Button != nullptr) {
        Button->SetInteractable(open);
    }
    if (!open && LockText != nullptr) {
        LockText->SetText("Level " + std::to_string(OpenLevel));
    }
}

void BoosterButton::OpenTutorial(engine::ui::Image* fadeImage) {
    if (_tutorialFocus == nullptr) {
        return;
    }
    _tutorialFocus->gameObject().SetActive(true);
    _tutorialFocus->SetFadeImage(fadeImage);
    // Switching off and on again gives the highlight a fresh enable with the new fade image, even
    // if it was already enabled.
    _tutorialFocus->SetEnabled(false);
    _tutorialFocus->SetEnabled(true);
}

void BoosterButton::CloseTutorial() {
    if (_tutorialFocus != nullptr) {
        _tutorialFocus->SetEnabled(false);
    }
}

}  // namespace game
