/*
 * Connects the settings view to the stored settings. A click arrives from the view as the switch
 * that was pressed, the matching value in the game model is flipped, and both switches are redrawn
 * from the model. Listeners are added on show and removed on hide.
 */
#include "game/ui/SettingsMenuPresenter.h"

#include "engine/audio/IHaptics.h"
#include "engine/broker/IPublisher.h"
#include "engine/di/Resolver.h"
#include "engine/sdk/Application.h"
#include "game/state/GameEvents.h"
#include "game/state/GameModel.h"

namespace game {

namespace {

// Only 1 counts as on, as in the view: 1 gives 0, while 0 or a stray 7 gives 1.
int Flipped(int stored) {
    return stored == 1 ? 0 : 1;
}

}  // namespace

void SettingsMenuPresenter::Inject(engine::Resolver& resolver) {
    BaseMenuPresenter::Inject(resolver);
    _gameModel = &resolver.Resolve<GameModel>();
    _closeMenuPublisher = &resolver.Resolve<engine::IPublisher<CloseMenuEvent>>();
    application_ = &resolver.Resolve<engine::Application>();
    haptics_ = &resolver.Resolve<engine::IHaptics>();
}

void SettingsMenuPresenter::OnShow(std::shared_ptr<SettingsMenuViewData>) {
    SettingsMenuView& view = *View();
    // The device goes in before ButtonControl, which asks it about vibration and throws without
    // it.
    view.SetDevice(*application_, *haptics_);
    view.OnSettingsButtonClicked +=
        engine::Delegate<SettingsButton*>::Of(this, &SettingsMenuPresenter::ButtonClicked);
    view.OnSettingsCloseButtonClicked +=
        engine::Delegate<>::Of(this, &SettingsMenuPresenter::CloseButtonClicked);
    ButtonControl();
}

void SettingsMenuPresenter::OnHide() {
    // A listener left behind would be added again on the next show, and one click would then flip
    // the value twice, back to where it was.
    if (SettingsMenuView* view = View()) {
        view->OnSettingsButtonClicked -=
            engine::Delegate<SettingsButton*>::Of(this, &SettingsMenuPresenter::ButtonClicked);
        view->OnSettingsCloseButtonClicked -=
            engine::Delegate<>::Of(this, &SettingsMenuPresenter::CloseButtonClicked);
    }
}

void SettingsMenuPresenter::ButtonControl() {
    View()->ButtonControl(SettingsMenuViewData(_gameModel->Sound(), _gameModel->Haptic()));
}

void SettingsMenuPresenter::ButtonClicked(SettingsButton* button) {
    SettingsMenuView& view = *View();
    if (button == view.SoundButton) {
        _gameModel->SetSound(Flipped(_gameModel->Sound()));
    } else if (button == view.HapticButton) {
        _gameModel->SetHaptic(Flipped(_gameModel->Haptic()));
    }
    ButtonControl();
}

void SettingsMenuPresenter::CloseButtonClicked() {
    _closeMenuPublisher->Publish(CloseMenuEvent(MenuNames::SettingsMenu));
}

}  // namespace game
