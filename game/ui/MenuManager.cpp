/*
 * Receives the open, close and close-others messages and passes them to the menu calls of the base
 * class. Opening goes through a switch that pairs each menu name with its presenter and data type,
 * while closing needs only the name. The win menu alone takes a detour through a coroutine that
 * waits before opening.
 */
#include "game/ui/MenuManager.h"

#include "engine/async/Scheduler.h"
#include "engine/broker/ISubscriber.h"
#include "engine/core/Logger.h"
#include "engine/di/Resolver.h"
#include "engine/scene/Handle.h"
#include "game/state/GameEvents.h"
#include "game/ui/GamePlayPresenter.h"
#include "game/ui/GamePlayViewData.h"
#include "game/ui/HomePanelPresenter.h"
#include "game/ui/HomePanelViewData.h"
#include "game/ui/SettingsMenuPresenter.h"
#include "game/ui/SettingsMenuViewData.h"
#include "game/ui/WinMenuPresenter.h"
#include "game/ui/WinMenuViewData.h"

namespace game {

namespace {

constexpr float kWinMenuDelay = 1.5f;

}  // namespace

void MenuManager::Inject(engine::Resolver& r) {
    _gamePlayPresenter = &r.Resolve<GamePlayPresenter>();
    _homePanelPresenter = &r.Resolve<HomePanelPresenter>();
    _winMenuPresenter = &r.Resolve<WinMenuPresenter>();
    _settingsMenuPresenter = &r.Resolve<SettingsMenuPresenter>();
    _openMenuSubscriber = &r.Resolve<engine::ISubscriber<OpenMenuEvent>>();
    _closeMenuSubscriber = &r.Resolve<engine::ISubscriber<CloseMenuEvent>>();
    _closeOthersMenuSubscriber = &r.Resolve<engine::ISubscriber<CloseOtherMenuEvent>>();
    scheduler_ = &r.Resolve<engine::Scheduler>();
    logger_ = &r.Resolve<engine::Logger>();
    // The base injection runs last, so that a hook it calls, such as BrokerSubscribes, would find
    // the subscribers already set.
    AbsMenuManager::Inject(r);
}

void MenuManager::BrokerSubscribes() {
    // Each subscription goes into the bag because its handler captures this manager; the bag keeps
    // them together for release.
    _disposableBagBuilder->Add(
        _openMenuSubscriber->Subscribe([this](const OpenMenuEvent& e) { OpenMenuHandler(e); }));
    _disposableBagBuilder->Add(
        _closeMenuSubscriber->Subscribe([this](const CloseMenuEvent& e) { CloseMenuHandler(e); }));
    _disposableBagBuilder->Add(_closeOthersMenuSubscriber->Subscribe(
        [this](const CloseOtherMenuEvent& e) { CloseOthersMenuHandler(e); }));
}

void MenuManager::OpenMenuHandler(const OpenMenuEvent& e) {
    OpenMenu(e.MenuName(), e.MenuData());
}

void MenuManager::CloseMenuHandler(const CloseMenuEvent& e) {
    CloseMenu(e.MenuName());
}

void MenuManager::CloseOthersMenuHandler(const CloseOtherMenuEvent& e) {
    CloseOthers(e.KeepMenuNames);
}

void MenuManager::OpenMenu(MenuNames menuName,
                           std::shared_ptr<qv::drux::framework::menu::IMenuData> menuData) {
    switch (menuName) {
        case MenuNames::GamePlayMenu:
            Open<GamePlayPresenter, GamePlayViewData>(*_gamePlayPresenter, menuData);
            return;
        case MenuNames::SettingsMenu:
            Open<SettingsMenuPresenter, SettingsMenuViewData>(*_settingsMenuPresenter, menuData);
            return;
        case MenuNames::WinMenu: {
            // The win is decided inside a level routine; its menu must not die with the level.
            engine::Scheduler::ScopeGuard root(*scheduler_, scheduler_->RootScope());
            // The guard is still in force here, so the coroutine starts under the root scope. The
            // data is moved into the coroutine's own parameter, which keeps it alive through the
            // wait after this call has returned.
            engine::Detach(ShowWinMenu(std::move(menuData)));
            return;
        }
        case MenuNames::HomeMenu:
            Open<HomePanelPresenter, HomePanelViewData>(*_homePanelPresenter, menuData);
            logger_->Log("Home Menu Opened");
            return;
        case MenuNames::FailMenu:
            return;
    }
}

engine::Task<void> MenuManager::ShowWinMenu(
    std::shared_ptr<qv::drux::framework::menu::IMenuData> menuData) {
    // Taken before the wait, because afterwards this manager may be gone. The handle lives in the
    // coroutine's frame, so it can be tested without touching a member. Any member used after the
    // wait, such as the win presenter, must be read below that test.
    const engine::Handle<MenuManager> self(this);
    _gamePlayPresenter->CloseFailPanels();
    co_await scheduler_->Delay(kWinMenuDelay);
    if (!self) {
        co_return;  // the scene went away during the wait
    }
    Open<WinMenuPresenter, WinMenuViewData>(*_winMenuPresenter, menuData);
}

}  // namespace game
