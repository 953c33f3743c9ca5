#pragma once

#include <optional>

#include "engine/core/Multicast.h"
#include "framework/menu/BaseMenuView.h"

namespace engine {
class Application;
class IHaptics;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class SettingsButton;
class SettingsMenuViewData;

// The settings menu: the sound and haptic switches, the version and a close button. The
// template sets the public fields; the presenter hands over the application and the haptics
// device at show (the view is a plain copy and is not injected).
class SettingsMenuView : public qv::drux::framework::menu::BaseMenuView {
  public:
    engine::ui::Text* versionText = nullptr;
    engine::ui::Button* SettingsCloseButton = nullptr;
    SettingsButton* SoundButton = nullptr;
    SettingsButton* HapticButton = nullptr;

    engine::Multicast<SettingsButton*> OnSettingsButtonClicked;
    engine::Multicast<> OnSettingsCloseButtonClicked;

    // Writes the version label, "v" and the version.
    void SetDevice(const engine::Application& application, const engine::IHaptics& haptics);

    // Each switch shows its value (1 on); the haptic switch is shown only where the device can
    // vibrate.
    void ButtonControl(const SettingsMenuViewData& data);
    // Asks the device once and keeps the answer. The view is this game's own (views are kept
    // when closed), so two games in one process each keep their own device's answer.
    bool SupportVibration();

  protected:
    // Wires the buttons before the first frame.
    void Awake() override;

  private:
    void SoundButtonClicked();
    void HapticButtonClicked();
    void CloseButtonClicked();

    const engine::IHaptics* haptics_ = nullptr;
    std::optional<bool> _supportVibration;
};

}  // namespace game
