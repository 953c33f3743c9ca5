/*
 * Connects the home panel to the game: OnShow fills the view from the model and attaches the two
 * click handlers, and OnHide detaches them. The clicks do no work on the view; they publish
 * messages for others to act on. Inject must run before OnShow, which uses the resolved model and
 * tween manager.
 */
#include "game/ui/HomePanelPresenter.h"

#include "engine/broker/IPublisher.h"
#include "engine/di/Resolver.h"
#include "engine/tween/TweenManager.h"
#include "game/state/GameEvents.h"
#include "game/state/GameModel.h"
#include "game/ui/SettingsMenuViewData.h"

namespace game {

void HomePanelPresenter::Inject(engine::Resolver& resolver) {
    BaseMenuPresenter::Inject(resolver);
    _gameModel = &resolver.Resolve<GameModel>();
    _crateGamePlaySceneEventPublisher =
        &resolver.Resolve<engine::IPublisher<CreateGamePlaySceneEvent>>();
    _closeMenuEventPublisher = &resolver.Resolve<engine::IPublisher<CloseMenuEvent>>();
    _openMenuEventPublisher = &resolver.Resolve<engine::IPublisher<OpenMenuEvent>>();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

void HomePanelPresenter::OnShow(std::shared_ptr<HomePanelViewData> menuData) {
    HomePanelView& view = *View();
    view.SetTweens(*tweens_);
    view.OnPlayButtonClick += engine::Delegate<>::Of(this, &HomePanelPresenter::PlayButtonClick);
    view.UpdateCoinText(_gameModel->CoinCount());
    view.OnSettingsButtonClick +=
        engine::Delegate<>::Of(this, &HomePanelPresenter::SettingsButtonClick);
    view.ResetFillStick();
    view.ScaleButton(0.0f);
    // The level handed over with the menu data wins; without data the model's current level is
    // shown.
    view.UpdateLevelTexts(menuData ? menuData->Level : _gameModel->Level());
    view.FillStick();
}

void HomePanelPresenter::OnHide() {
    // There may be no view left at this point. The delegates removed match those added in OnShow;
    // if they stayed, showing the same view again would publish twice per click.
    if (HomePanelView* view = View()) {
        view->OnPlayButtonClick -=
            engine::Delegate<>::Of(this, &HomePanelPresenter::PlayButtonClick);
        view->OnSettingsButtonClick -=
            engine::Delegate<>::Of(this, &HomePanelPresenter::SettingsButtonClick);
    }
}

void HomePanelPresenter::PlayButtonClick() {
    _crateGamePlaySceneEventPublisher->Publish(CreateGamePlaySceneEvent{});
}

void HomePanelPresenter::SettingsButtonClick() {
    // Sound and haptic are read at the click, so the settings menu opens with their current
    // values.
    _openMenuEventPublisher->Publish(OpenMenuEvent(
        MenuNames::SettingsMenu,
        std::make_shared<SettingsMenuViewData>(_gameModel->Sound(), _gameModel->Haptic())));
}

}  // namespace game
