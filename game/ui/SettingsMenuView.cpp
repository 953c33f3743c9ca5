/*
 * Draws the settings switches and forwards button clicks as events, without changing any setting
 * itself. SetDevice must run before ButtonControl, because the haptic switch's visibility depends
 * on the device.
 */
#include "game/ui/SettingsMenuView.h"

#include <stdexcept>

#include "engine/audio/IHaptics.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/SettingsButton.h"
#include "game/ui/SettingsMenuViewData.h"

namespace game {

void SettingsMenuView::Awake() {
    SoundButton->button->OnClick +=
        engine::Delegate<>::Of(this, &SettingsMenuView::SoundButtonClicked);
    HapticButton->button->OnClick +=
        engine::Delegate<>::Of(this, &SettingsMenuView::HapticButtonClicked);
    SettingsCloseButton->OnClick +=
        engine::Delegate<>::Of(this, &SettingsMenuView::CloseButtonClicked);
}

void SettingsMenuView::SoundButtonClicked() {
    // Passes the switch itself, which the presenter compares with the view's fields to tell sound
    // from haptic.
    OnSettingsButtonClicked.Invoke(SoundButton);
}

void SettingsMenuView::HapticButtonClicked() {
    OnSettingsButtonClicked.Invoke(HapticButton);
}

void SettingsMenuView::CloseButtonClicked() {
    OnSettingsCloseButtonClicked.Invoke();
}

void SettingsMenuView::SetDevice(const engine::Application& application,
                                 const engine::IHaptics& haptics) {
    haptics_ = &haptics;
    versionText->SetText("v" + application.Version());
}

void SettingsMenuView::ButtonControl(const SettingsMenuViewData& data) {
    HapticButton->SetSprite(data.Haptic == 1);
    SoundButton->SetSprite(data.Sound == 1);
    // Hides the switch's whole object, whatever the stored haptic value is.
    HapticButton->gameObject().SetActive(SupportVibration());
}

bool SettingsMenuView::SupportVibration() {
    // An empty optional means not asked yet. A "no" is kept as well, so a device that can't
    // vibrate is not asked again on the next redraw.
    if (!_supportVibration) {
        if (haptics_ == nullptr) {
            throw std::logic_error(
                "SettingsMenuView: asked about vibration before its presenter handed it the "
                "device");
        }
        _supportVibration = haptics_->CanVibrate();
    }
    return *_supportVibration;
}

}  // namespace game
