#pragma once

#include <memory>

#include "framework/menu/BaseMenuPresenter.h"
#include "game/state/GameEnums.h"
#include "game/ui/HomePanelView.h"
#include "game/ui/HomePanelViewData.h"

namespace engine {
class TweenManager;
template <class T>
class IPublisher;
}  // namespace engine

namespace game {

class CloseMenuEvent;
class GameModel;
class OpenMenuEvent;
struct CreateGamePlaySceneEvent;

// The home panel (HomeMenu, Single): on each show the coins, the level road and the filling
// bar; Play opens the game screen through the level flow, the settings button opens the
// settings menu with the stored switches.
class HomePanelPresenter
    : public qv::drux::framework::menu::BaseMenuPresenter<MenuNames, HomePanelViewData,
                                                          HomePanelView> {
  public:
    void Inject(engine::Resolver& resolver) override;

    void Subscriptions() override {}
    qv::drux::framework::menu::MenuMode MenuMode() const override {
        return qv::drux::framework::menu::MenuMode::Single;
    }
    MenuNames MenuName() const override { return MenuNames::HomeMenu; }
    // Without data it shows the stored level.
    void OnShow(std::shared_ptr<HomePanelViewData> menuData) override;
    void OnHide() override;

    void PlayButtonClick();
    void SettingsButtonClick();

  private:
    GameModel* _gameModel = nullptr;
    engine::IPublisher<CreateGamePlaySceneEvent>* _crateGamePlaySceneEventPublisher = nullptr;
    engine::IPublisher<CloseMenuEvent>* _closeMenuEventPublisher = nullptr;
    engine::IPublisher<OpenMenuEvent>* _openMenuEventPublisher = nullptr;
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
