#pragma once

#include <vector>

#include "engine/core/Multicast.h"
#include "framework/menu/BaseMenuView.h"

namespace engine {
class GameObject;
class TweenManager;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// The home panel: the level road, the coin balance, a bar that fills on each show, and the
// play and settings buttons. The template sets the public fields; the presenter hands over the
// tween engine at show (the view is a plain copy and is not injected).
class HomePanelView : public qv::drux::framework::menu::BaseMenuView {
  public:
    static constexpr float kScaleSeconds = 0.5f;
    static constexpr float kFillSeconds = 1.0f;

    engine::ui::Image* FillStickImage = nullptr;
    engine::ui::Button* PlayButton = nullptr;
    engine::ui::Button* SettingsButton = nullptr;
    engine::ui::Text* CoinText = nullptr;
    // The numbers of the level road, from the level just finished upwards.
    std::vector<engine::ui::Text*> LevelTexts;
    // Shown on every level but the first.
    engine::GameObject* FirstLevelObject = nullptr;
    engine::ui::Text* LevelText = nullptr;

    engine::Multicast<> OnPlayButtonClick;
    engine::Multicast<> OnSettingsButtonClick;

    void SetTweens(engine::TweenManager& tweens) { tweens_ = &tweens; }

    void UpdateCoinText(int coin);
    // Empties the bar at once.
    void ResetFillStick();
    // Scales the play button to `scale` over kScaleSeconds, out-back; not awaited.
    void ScaleButton(float scale);
    // Fills the bar from where it is to full over kFillSeconds, linear; then the play button
    // grows back to full size.
    void FillStick();
    // "Level N", and the road's numbers: on level 1 the first label keeps its own text and the
    // bar and FirstLevelObject are hidden; otherwise label i shows level - 1 + i.
    void UpdateLevelTexts(int level);
    void ResetHomeScreen();
    void SettingButtonClicked();

  protected:
    // Wires the buttons before the first frame.
    void Awake() override;

  private:
    void PlayButtonClicked();
    void FillStickFilled();

    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
