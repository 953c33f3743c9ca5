#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
class TutorialHighlight;
}  // namespace ui
}  // namespace engine

namespace game {

// One booster button of the HUD: its price plate, its lock by level and its tutorial
// highlight. The template sets every field.
class BoosterButton : public engine::Component {
  public:
    engine::ui::Text* PaymentText = nullptr;
    engine::ui::Text* LockText = nullptr;
    engine::ui::Button* Button = nullptr;
    // On the button's own object, so the graphic that takes its click lies under it: a tap on
    // the highlighted button is a tap on the highlight.
    engine::ui::TutorialHighlight* _tutorialFocus = nullptr;
    engine::ui::Image* BoosterBGImage = nullptr;
    engine::Color _openColor;
    engine::Color _closeColor;
    engine::ui::Image* PaymantBGImage = nullptr;
    engine::GameObject* LockObject = nullptr;
    engine::GameObject* UnlockedObject = nullptr;
    int OpenLevel = 0;

    // The price, always; the affordable colours when `isOn`, else the unaffordable ones.
    void SetPaymentText(int value, bool isOn);
    // Unlocked from OpenLevel on; below it the lock shows "Level N".
    void OpenCloseControl(int level);
    void OpenTutorial(engine::ui::Image* fadeImage);
    // Switches the highlight off (hiding its object would hide the button itself).
    void CloseTutorial();
};

}  // namespace game
