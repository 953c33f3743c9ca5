#pragma once

#include <array>

#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"

namespace engine {
class PictureGlyphs;
namespace ui {
class Animator;
}  // namespace ui
}  // namespace engine

namespace app::scene {

class GameScreenLooks;

// The tutorial canvas's pictures and texts: the pointing hand, the eight panels (a picture and
// a short text each) and the hand's animator.
class TutorialLooks {
  public:
    // In the canvas's field order: level 1 group tap, level 1 baskets, then the levels 2, 4,
    // 5, 8, 12 and 15.
    static constexpr int kPanelCount = 8;

    TutorialLooks(engine::PictureGlyphs& glyphs, const GameScreenLooks& screen);

    // A hand pointing left; its fingertip lies HandTip() from the picture's centre (y up).
    const engine::Sprite& Hand() const { return hand_; }
    engine::Vector2 HandTip() const { return handTip_; }
    const engine::Sprite& PanelBack() const { return panelBack_; }
    const engine::Sprite& PanelIcon(int panel) const;
    static const char* PanelText(int panel);

    // The hand: the triggers "Tap", "Open" and "Idle" select the states of those names (a
    // repeated press, a slow repeated swell, and rest), starting at rest.
    static void HandAnimator(engine::ui::Animator& animator);

  private:
    engine::Sprite hand_;
    engine::Vector2 handTip_;
    engine::Sprite panelBack_;
    std::array<engine::Sprite, kPanelCount> icons_;
};

}  // namespace app::scene
