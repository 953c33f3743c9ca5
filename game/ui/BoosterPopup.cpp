/*
 * Animates a panel's scale between zero and its shown size. Show and Hide both stop the running
 * tween, set a fixed starting scale and start a new one through ScaleTo, which keeps the handle in
 * _tween. Forget clears that handle on completion, so at most one tween is tracked at a time. The
 * panel's scale also serves as the visibility state that IsShow tests.
 */
#include "game/ui/BoosterPopup.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

// Gives null for a type past the end of the list, and Show then leaves the image with its previous
// sprite.
const engine::Sprite* SpriteAt(const std::vector<engine::Sprite>& list, BoosterType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < list.size() ? &list[i] : nullptr;
}

}  // namespace

void BoosterPopup::Awake() {
    if (_button != nullptr) {
        _button->OnClick += engine::Delegate<>::Of(this, &BoosterPopup::Hide);
    }
}

void BoosterPopup::LevelStart() {
    // The tween has to stop before the scale is set, or its next step would overwrite the zero.
    StopTween();
    if (Popup != nullptr) {
        Popup->SetLocalScale(engine::Vector3::Zero());
    }
}

void BoosterPopup::Show(BoosterType boosterType) {
    StopTween();
    if (Popup == nullptr) {
        return;
    }
    Popup->SetLocalScale(engine::Vector3::Zero());
    if (const engine::Sprite* icon = SpriteAt(_boosterIconeSprites, boosterType)) {
        SetBoosterIcone(*icon);
    }
    if (const engine::Sprite* text = SpriteAt(_boosterTextSprites, boosterType)) {
        SetBoosterText(*text);
    }
    ScaleTo(_showScale, engine::Ease::OutBack);
}

void BoosterPopup::Hide() {
    StopTween();
    if (Popup == nullptr) {
        return;
    }
    Popup->SetLocalScale(_showScale);
    ScaleTo(engine::Vector3::Zero(), engine::Ease::InBack);
}

void BoosterPopup::IsShow() {
    // A panel still shrinking has a scale above zero too, so a call during a hide restarts that
    // hide from full size.
    if (Popup != nullptr && !engine::SamePosition(Popup->LocalScale(), engine::Vector3::Zero())) {
        Hide();
    }
}

void BoosterPopup::SetBoosterIcone(engine::Sprite sprite) {
    if (_boosterIconeImage != nullptr) {
        _boosterIconeImage->SetSprite(std::move(sprite));
    }
}

void BoosterPopup::SetBoosterText(engine::Sprite sprite) {
    if (_boosterTextImage != nullptr) {
        _boosterTextImage->SetSprite(std::move(sprite));
    }
}

void BoosterPopup::StopTween() {
    if (_tween) {
        if (tweens_ != nullptr) {
            tweens_->Kill(_tween);
        }
        // The handle is dropped even without a tween engine, so no stale tween stays tracked.
        _tween.reset();
    }
}

void BoosterPopup::ScaleTo(engine::Vector3 to, engine::Ease ease) {
    if (tweens_ == nullptr) {
        throw std::logic_error("BoosterPopup: no tween engine was handed over");
    }
    _tween = tweens_->Scale(*Popup, to, kShowSeconds);
    _tween->SetEase(ease);
    // The callback captures a raw pointer for comparison; capturing the shared handle would let
    // the tween keep itself alive.
    const engine::Tween* started = _tween.get();
    _tween->OnComplete += engine::Delegate<>::Keyed(this, [this, started] { Forget(started); });
}

void BoosterPopup::Forget(const engine::Tween* tween) {
    // If another tween has taken its place, a late completion of the old one must not clear the
    // newer handle.
    if (_tween.get() == tween) {
        _tween.reset();
    }
}

}  // namespace game
