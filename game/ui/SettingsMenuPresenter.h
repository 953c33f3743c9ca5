#pragma once

#include <memory>

#include "framework/menu/BaseMenuPresenter.h"
#include "game/state/GameEnums.h"
#include "game/ui/SettingsMenuView.h"
#include "game/ui/SettingsMenuViewData.h"

namespace engine {
class Application;
class IHaptics;
template <class T>
class IPublisher;
}  // namespace engine

namespace game {

class CloseMenuEvent;
class GameModel;
class SettingsButton;

// The settings menu (SettingsMenu, Additive): its switches always show the stored Sound and
// Haptic, a click flips the stored value between 1 and 0, and the close button closes it.
class SettingsMenuPresenter
    : public qv::drux::framework::menu::BaseMenuPresenter<MenuNames, SettingsMenuViewData,
                                                          SettingsMenuView> {
  public:
    void Inject(engine::Resolver& resolver) override;

    void Subscriptions() override {}
    qv::drux::framework::menu::MenuMode MenuMode() const override {
        return qv::drux::framework::menu::MenuMode::Additive;
    }
    MenuNames MenuName() const override { return MenuNames::SettingsMenu; }
    // The data is not read: the switches show the stored values.
    void OnShow(std::shared_ptr<SettingsMenuViewData> menuData) override;
    void OnHide() override;

    void ButtonControl();
    // Sound or Haptic becomes 0 when it is 1, else 1.
    void ButtonClicked(SettingsButton* button);
    void CloseButtonClicked();

  private:
    GameModel* _gameModel = nullptr;
    engine::IPublisher<CloseMenuEvent>* _closeMenuPublisher = nullptr;
    engine::Application* application_ = nullptr;
    engine::IHaptics* haptics_ = nullptr;
};

}  // namespace game
