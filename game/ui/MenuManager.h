#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "framework/menu/AbsMenuManager.h"
#include "game/state/GameEnums.h"

namespace engine {
class Logger;
class Scheduler;
template <class T>
class ISubscriber;
}  // namespace engine

namespace game {

class CloseMenuEvent;
class CloseOtherMenuEvent;
class GamePlayPresenter;
class HomePanelPresenter;
class OpenMenuEvent;
class SettingsMenuPresenter;
class WinMenuPresenter;

// The game's one menu manager, a scene component injected after the services: it serves the
// three menu messages, mapping each menu name to its presenter. The win menu opens 1.5 s of
// game time after it is asked for, once the fail panels are cleared; that wait belongs to no
// level, so a teardown during it cannot stop it.
class MenuManager : public qv::drux::framework::menu::AbsMenuManager<MenuNames> {
  public:
    void Inject(engine::Resolver& resolver) override;

    void BrokerSubscribes() override;
    void OpenMenuHandler(const OpenMenuEvent& e);
    void CloseMenuHandler(const CloseMenuEvent& e);
    void CloseOthersMenuHandler(const CloseOtherMenuEvent& e);

    // GamePlayMenu, SettingsMenu and HomeMenu open at once (home logs "Home Menu Opened");
    // WinMenu starts ShowWinMenu; FailMenu and any other value open nothing.
    void OpenMenu(MenuNames menuName,
                  std::shared_ptr<qv::drux::framework::menu::IMenuData> menuData) override;

    // Closes the fail panels at once, then opens the win menu 1.5 s of game time later over
    // what is open. Started in the root scope by OpenMenu.
    engine::Task<void> ShowWinMenu(std::shared_ptr<qv::drux::framework::menu::IMenuData> menuData);

  private:
    GamePlayPresenter* _gamePlayPresenter = nullptr;
    HomePanelPresenter* _homePanelPresenter = nullptr;
    WinMenuPresenter* _winMenuPresenter = nullptr;
    SettingsMenuPresenter* _settingsMenuPresenter = nullptr;
    engine::ISubscriber<OpenMenuEvent>* _openMenuSubscriber = nullptr;
    engine::ISubscriber<CloseMenuEvent>* _closeMenuSubscriber = nullptr;
    engine::ISubscriber<CloseOtherMenuEvent>* _closeOthersMenuSubscriber = nullptr;
    engine::Scheduler* scheduler_ = nullptr;
    engine::Logger* logger_ = nullptr;
};

}  // namespace game
