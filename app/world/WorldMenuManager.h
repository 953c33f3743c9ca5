#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/broker/ISubscriber.h"
#include "framework/menu/AbsMenuManager.h"
#include "game/state/GameEvents.h"

namespace engine {
class Scheduler;
}

namespace game {
class GamePlayPresenter;
class HomePanelPresenter;
class SettingsMenuPresenter;
class WinMenuPresenter;
}  // namespace game

namespace app::world {

// The world's menu manager: the menu messages served by name through the framework's base, the
// win menu opened 1.5 s of game time after the fail panels are cleared, over the game screen.
class WorldMenuManager : public qv::drux::framework::menu::AbsMenuManager<game::MenuNames> {
  public:
    static constexpr float kWinMenuDelay = 1.5f;

    void Inject(engine::Resolver& resolver) override;
    void BrokerSubscribes() override;
    void OpenMenu(game::MenuNames menuName,
                  std::shared_ptr<qv::drux::framework::menu::IMenuData> menuData) override;

  private:
    engine::Task<void> ShowWinMenu(std::shared_ptr<qv::drux::framework::menu::IMenuData> data);

    game::GamePlayPresenter* gamePlay_ = nullptr;
    game::HomePanelPresenter* home_ = nullptr;
    game::WinMenuPresenter* win_ = nullptr;
    game::SettingsMenuPresenter* settings_ = nullptr;
    engine::ISubscriber<game::OpenMenuEvent>* opens_ = nullptr;
    engine::ISubscriber<game::CloseMenuEvent>* closes_ = nullptr;
    engine::ISubscriber<game::CloseOtherMenuEvent>* closeOthers_ = nullptr;
    engine::Scheduler* scheduler_ = nullptr;
};

}  // namespace app::world
