#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/state/GameEnums.h"

namespace engine {
class GameObject;
class TweenManager;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

// The popup that scales in to name the booster just taken and scales out on the next tap.
// Hidden, its panel has the scale 0; shown, _showScale. The template sets the fields but
// _tween; the game screen hands over the tween engine.
class BoosterPopup : public engine::Component {
  public:
    engine::GameObject* Popup = nullptr;
    engine::ui::Image* _boosterIconeImage = nullptr;
    engine::ui::Image* _boosterTextImage = nullptr;
    engine::ui::Button* _button = nullptr;
    // Indexed by BoosterType.
    std::vector<engine::Sprite> _boosterIconeSprites;
    std::vector<engine::Sprite> _boosterTextSprites;
    engine::TweenPtr _tween;
    engine::Vector3 _showScale = engine::Vector3::One();

    static constexpr float kShowSeconds = 0.5f;

    void SetTweens(engine::TweenManager* tweens) { tweens_ = tweens; }

    // Collapses the panel at once and stops a show or hide still running.
    void LevelStart();
    // Grows from 0 to _showScale over 0.5 s (out-back) with the booster's icon and caption.
    void Show(BoosterType boosterType);
    // Jumps to _showScale and shrinks to 0 over 0.5 s (in-back).
    void Hide();
    // Hides a popup that is not collapsed; the tap router asks on every tap it serves.
    void IsShow();
    void SetBoosterIcone(engine::Sprite sprite);
    void SetBoosterText(engine::Sprite sprite);

  protected:
    void Awake() override;

  private:
    void StopTween();
    void ScaleTo(engine::Vector3 to, engine::Ease ease);
    void Forget(const engine::Tween* tween);

    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
