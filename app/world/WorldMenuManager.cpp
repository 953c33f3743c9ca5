/*
 * Routes menu events to four presenters. Inject fills every pointer, and BrokerSubscribes then
 * ties the open, close and close-others events to calls on this object, so it must run after
 * Inject. OpenMenu matches a name with its presenter and view data type.
 */
#include "app/world/WorldMenuManager.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Resolver.h"
#include "game/ui/GamePlayPresenter.h"
#include "game/ui/GamePlayViewData.h"
#include "game/ui/HomePanelPresenter.h"
#include "game/ui/HomePanelViewData.h"
#include "game/ui/SettingsMenuPresenter.h"
#include "game/ui/SettingsMenuViewData.h"
#include "game/ui/WinMenuPresenter.h"
#include "game/ui/WinMenuViewData.h"

namespace app::world {

using game::MenuNames;
namespace menu = qv::drux::framework::menu;

void WorldMenuManager::Inject(engine::Resolver& r) {
    gamePlay_ = &r.Resolve<game::GamePlayPresenter>();
    home_ = &r.Resolve<game::HomePanelPresenter>();
    win_ = &r.Resolve<game::WinMenuPresenter>();
    settings_ = &r.Resolve<game::SettingsMenuPresenter>();
    opens_ = &r.Resolve<engine::ISubscriber<game::OpenMenuEvent>>();
    closes_ = &r.Resolve<engine::ISubscriber<game::CloseMenuEvent>>();
    closeOthers_ = &r.Resolve<engine::ISubscriber<game::CloseOtherMenuEvent>>();
    scheduler_ = &r.Resolve<engine::Scheduler>();
    // The base runs last, so whatever it does here finds the pointers already filled.
    AbsMenuManager::Inject(r);
}

void WorldMenuManager::BrokerSubscribes() {
    // The handlers capture this, so the bag's subscriptions must end before the manager is
    // destroyed.
    _disposableBagBuilder->Add(opens_->Subscribe(
        [this](const game::OpenMenuEvent& e) { OpenMenu(e.MenuName(), e.MenuData()); }));
    _disposableBagBuilder->Add(
        closes_->Subscribe([this](const game::CloseMenuEvent& e) { CloseMenu(e.MenuName()); }));
    _disposableBagBuilder->Add(closeOthers_->Subscribe(
        [this](const game::CloseOtherMenuEvent& e) { CloseOthers(e.KeepMenuNames); }));
}

void WorldMenuManager::OpenMenu(MenuNames menuName, std::shared_ptr<menu::IMenuData> menuData) {
    switch (menuName) {
        case MenuNames::GamePlayMenu:
            return Open<game::GamePlayPresenter, game::GamePlayViewData>(*gamePlay_, menuData);
        case MenuNames::SettingsMenu:
            return Open<game::SettingsMenuPresenter, game::SettingsMenuViewData>(*settings_,
                                                                                 menuData);
        case MenuNames::WinMenu:
            // Nothing awaits this routine. The data moves into its by-value parameter, so it stays
            // alive in the frame through the delay.
            engine::Detach(ShowWinMenu(std::move(menuData)));
            return;
        case MenuNames::HomeMenu:
            return Open<game::HomePanelPresenter, game::HomePanelViewData>(*home_, menuData);
        // A name without a case here is ignored silently.
        default:
            return;
    }
}

engine::Task<void> WorldMenuManager::ShowWinMenu(std::shared_ptr<menu::IMenuData> data) {
    gamePlay_->CloseFailPanels();
    // If the scope the routine joined ends during this wait, its frame is destroyed and the win
    // menu never opens.
    co_await scheduler_->Delay(kWinMenuDelay);
    Open<game::WinMenuPresenter, game::WinMenuViewData>(*win_, data);
}

}  // namespace app::world
