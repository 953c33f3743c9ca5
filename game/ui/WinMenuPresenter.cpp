/*
 * Pays out a won level and moves the player on. OnShow displays the reward and publishes the win
 * feedback; a click on Next computes the reward again from the model, stores the new coins and
 * level, then publishes the level's teardown ahead of the home menu's opening. The click is
 * subscribed on show and unsubscribed on hide, so a menu shown again does not pay twice.
 */
#include "game/ui/WinMenuPresenter.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/broker/IPublisher.h"
#include "engine/di/Resolver.h"
#include "game/state/GameEvents.h"
#include "game/state/GameModel.h"
#include "game/ui/HomePanelViewData.h"

namespace game {

namespace {

// A wrapped sum would turn a rich player's coins negative: the sum stops at int's ends.
int Clamped(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

void WinMenuPresenter::Inject(engine::Resolver& resolver) {
    BaseMenuPresenter::Inject(resolver);
    _gameModel = &resolver.Resolve<GameModel>();
    _openMenuEventPublisher = &resolver.Resolve<engine::IPublisher<OpenMenuEvent>>();
    _closeMenuEventPublisher = &resolver.Resolve<engine::IPublisher<CloseMenuEvent>>();
    _levelDestroyEventPublisher = &resolver.Resolve<engine::IPublisher<LevelDestroyEvent>>();
    _feelingEventPublisher = &resolver.Resolve<engine::IPublisher<FeelingEvent>>();
}

int WinMenuPresenter::GetEndCoinCount() const {
    // Level 3 with 7 moves gives 15 + 28 = 43. The 64-bit factors widen each product before it
    // could overflow an int.
    return Clamped(std::int64_t{5} * _gameModel->Level() +
                   std::int64_t{4} * _gameModel->MoveCount());
}

void WinMenuPresenter::OnShow(std::shared_ptr<WinMenuViewData>) {
    WinMenuView& view = *View();
    view.OnNextLevelButtonClick +=
        engine::Delegate<>::Of(this, &WinMenuPresenter::NextLevelButtonClick);
    view.SetCoinText(GetEndCoinCount());
    _feelingEventPublisher->Publish(FeelingEvent{PlaySound::Win, HapticPreset::Success});
}

void WinMenuPresenter::OnHide() {
    if (WinMenuView* view = View()) {
        view->OnNextLevelButtonClick -=
            engine::Delegate<>::Of(this, &WinMenuPresenter::NextLevelButtonClick);
    }
}

void WinMenuPresenter::NextLevelButtonClick() {
    // Paid before the level rises, because the reward is computed from the stored level: going
    // from 3 to 4 first would pay 5 coins more.
    _gameModel->SetCoinCount(Clamped(std::int64_t{_gameModel->CoinCount()} + GetEndCoinCount()));
    _gameModel->SetLevel(Clamped(std::int64_t{_gameModel->Level()} + 1));
    _levelDestroyEventPublisher->Publish(LevelDestroyEvent{});
    _openMenuEventPublisher->Publish(OpenMenuEvent(
        MenuNames::HomeMenu, std::make_shared<HomePanelViewData>(_gameModel->Level())));
}

}  // namespace game
