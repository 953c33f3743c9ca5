/*
 * Connects the game screen's view with the rest of the game in both directions. View clicks come
 * in through delegates attached in OnShow and go out as broker messages, mostly preceded by a
 * sound and haptic message. Broker messages, model changes and the board's win signal come back in
 * and are passed to the view if one exists. Inject must run before Init, which fetches the board
 * controller that the level handlers use unchecked. The win flag lives on the view, and the
 * presenter sets and clears it as levels load, are won and are torn down.
 */
#include "game/ui/GamePlayPresenter.h"

#include "engine/di/Resolver.h"
#include "engine/render/Camera.h"
#include "engine/sdk/IAnalytics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "game/board/BoardController.h"
#include "game/board/BoardCreator.h"
#include "game/state/GameModel.h"
#include "game/ui/BoosterButton.h"
#include "game/ui/GoalItem.h"
#include "game/ui/SettingsMenuViewData.h"
#include "game/ui/TutorialCanvas.h"

namespace game {

namespace {

using Presenter = GamePlayPresenter;

// Attaching and detaching both build their delegate here from the same object and method, so that
// a removal can match the delegate added earlier.
engine::Delegate<> Handler(Presenter* p, void (Presenter::*method)()) {
    return engine::Delegate<>::Of(p, method);
}

// A purchase or a free booster: its feedback, then its message.
template <class Message>
void FeedbackThen(engine::IPublisher<FeelingEvent>& feelings,
                  engine::IPublisher<Message>& message) {
    // Feedback goes out before the booster's own message, so its sound and haptic are requested
    // before handlers of that message begin their work.
    feelings.Publish(FeelingEvent{PlaySound::BoosterClick, HapticPreset::Success});
    message.Publish(Message{});
}

// Hides the whole object, not just the animation; a hint missing from the view is skipped.
void HideObjectOf(engine::ui::Animator* animator) {
    if (animator != nullptr) {
        animator->gameObject().SetActive(false);
    }
}

}  // namespace

void GamePlayPresenter::Inject(engine::Resolver& r) {
    BaseMenuPresenter::Inject(r);
    _levelLoadEventSubscriber = &r.Resolve<engine::ISubscriber<LevelLoadEvent>>();
    _goalFruitChangeSubscriber = &r.Resolve<engine::ISubscriber<GoalFruitChangedEvent>>();
    _goalBlockerChangeSubscriber = &r.Resolve<engine::ISubscriber<GoalBlockerChangedEvent>>();
    _levelDestroyEventSubscriber = &r.Resolve<engine::ISubscriber<LevelDestroyEvent>>();
    _noMergeEventSubscriber = &r.Resolve<engine::ISubscriber<NoMergeEvent>>();
    _noMoveCountEventSubscriber = &r.Resolve<engine::ISubscriber<NoMoveCountEvent>>();
    _closeFailRestartEventSubscriber = &r.Resolve<engine::ISubscriber<CloseFailRestartEvent>>();
    _swapFruitButtonClickEventPublisher =
        &r.Resolve<engine::IPublisher<SwapFruitButtonClickEvent>>();
    _hammerButtonClickEventPublisher = &r.Resolve<engine::IPublisher<HammerButtonClickEvent>>();
    _sortButtonClickEventPublisher = &r.Resolve<engine::IPublisher<SortButtonClickEvent>>();
    _openMenuEventPublisher = &r.Resolve<engine::IPublisher<OpenMenuEvent>>();
    _restartButtonClickEventPublisher = &r.Resolve<engine::IPublisher<RestartButtonClickEvent>>();
    _feelingEventPublisher = &r.Resolve<engine::IPublisher<FeelingEvent>>();
    _buyMoveCountButtonClickEventPublisher =
        &r.Resolve<engine::IPublisher<BuyMoveCountButtonClickEvent>>();
    _boardCreator = &r.Resolve<BoardCreator>();
    _gameModel = &r.Resolve<GameModel>();
    _tutorialCanvas = &r.Resolve<TutorialCanvas>();
    _tweens = &r.Resolve<engine::TweenManager>();
    _analytics = &r.Resolve<engine::IAnalytics>();
    _camera = &r.Resolve<engine::Camera>();
    // Kept just until Init, because the board controller cannot be resolved at this point.
    _resolver = &r;
}

void GamePlayPresenter::Init() {
    _boardController = &_resolver->Resolve<BoardController>();
    // Cleared after its single use, so Init must not run a second time without another Inject.
    _resolver = nullptr;
}

void GamePlayPresenter::Subscriptions() {
    // These handlers stay subscribed across shows and hides, which is why the methods behind them
    // test View() before touching it.
    _levelLoadEventSubscriber->Subscribe(
        [this](const LevelLoadEvent& e) { OnLevelLoadEvent(e.LevelData()); });
    _goalFruitChangeSubscriber->Subscribe(
        [this](const GoalFruitChangedEvent& e) { OnGoalFruitChangedEvent(e); });
    _levelDestroyEventSubscriber->Subscribe(
        [this](const LevelDestroyEvent& e) { OnLevelDestroyEvent(e); });
    _noMergeEventSubscriber->Subscribe([this](const NoMergeEvent& e) { OnNoMergeEvent(e); });
    _noMoveCountEventSubscriber->Subscribe(
        [this](const NoMoveCountEvent& e) { OnNoMoveCountEvent(e); });
    _closeFailRestartEventSubscriber->Subscribe(
        [this](const CloseFailRestartEvent& e) { OnCloseFailRestartEvent(e); });
    _goalBlockerChangeSubscriber->Subscribe(
        [this](const GoalBlockerChangedEvent& e) { OnGoalBlockerChangedEvent(e); });
}

// Used for both adding and removing the model's handler, so the two calls name the same target.
qv::drux::framework::PropertyChangedEventHandler GamePlayPresenter::PropertyHandler() {
    return qv::drux::framework::PropertyChangedEventHandler::Of(
        this, &GamePlayPresenter::OnPropertyChanged);
}

void GamePlayPresenter::OnShow(std::shared_ptr<GamePlayViewData>) {
    // Dereferenced without a check: the view has to exist by the time the screen is shown. OnHide
    // mirrors the attachments made below, so a callback added here needs its removal there.
    GamePlayView& view = *View();
    view.OnSettingsButtonClick += Handler(this, &Presenter::SettingsButtonClick);
    view.OnRestartButtonClick += Handler(this, &Presenter::RestartButtonClick);
    view.OnSortButtonClick += Handler(this, &Presenter::SortButtonClick);
    view.OnHammerButtonClick += Handler(this, &Presenter::HammerButtonClick);
    view.OnSwapFruitButtonClick += Handler(this, &Presenter::SwapFruitButtonClick);
    view.OnGoalItemCompleted +=
        engine::Delegate<GoalItem*>::Of(this, &Presenter::GoalItemCompleted);
    _gameModel->AddPropertyChanged(PropertyHandler());
    view.OnCanNotBuy += Handler(this, &Presenter::CanNotBuy);
    view._gameModel = _gameModel;
    view.SetTweens(_tweens);
    view.SetAnalytics(_analytics);
    // The change handler reports later changes only, so the current coin count is written once by
    // hand.
    view.UpdateCoinCount(_gameModel->CoinCount());
    _tutorialCanvas->gameObject().SetActive(false);
    view.OnNoMergeRestartButtonClick += Handler(this, &Presenter::NoMergeRestartButtonClick);
    view.OnMoveCountRestartButtonClick += Handler(this, &Presenter::MoveCountRestartButtonClick);
    view.OnBuyMoveCountButtonClick += Handler(this, &Presenter::BuyMoveCountButtonClick);
}

void GamePlayPresenter::OnHide() {
    GamePlayView* view = View();
    if (view == nullptr) {
        // The change handler sits on the model rather than the view, so it has to be removed even
        // when there is no view left to detach from.
        _gameModel->RemovePropertyChanged(PropertyHandler());
        return;
    }
    view->OnSortButtonClick -= Handler(this, &Presenter::SortButtonClick);
    view->OnHammerButtonClick -= Handler(this, &Presenter::HammerButtonClick);
    view->OnSwapFruitButtonClick -= Handler(this, &Presenter::SwapFruitButtonClick);
    view->OnSettingsButtonClick -= Handler(this, &Presenter::SettingsButtonClick);
    view->OnRestartButtonClick -= Handler(this, &Presenter::RestartButtonClick);
    view->OnGoalItemCompleted -=
        engine::Delegate<GoalItem*>::Of(this, &Presenter::GoalItemCompleted);
    _gameModel->RemovePropertyChanged(PropertyHandler());
    view->OnCanNotBuy -= Handler(this, &Presenter::CanNotBuy);
    view->OnNoMergeRestartButtonClick -= Handler(this, &Presenter::NoMergeRestartButtonClick);
    view->OnMoveCountRestartButtonClick -= Handler(this, &Presenter::MoveCountRestartButtonClick);
    view->OnBuyMoveCountButtonClick -= Handler(this, &Presenter::BuyMoveCountButtonClick);
}

bool GamePlayPresenter::IsGoalCompleted() {
    GamePlayView* view = View();
    return view != nullptr && view->IsGoalCompleted();
}

void GamePlayPresenter::OnPropertyChanged(
    qv::drux::framework::INotifyPropertyChanged*,
    const qv::drux::framework::PropertyChangedEventArgs& args) {
    GamePlayView* view = View();
    // The model can change while no view exists; the update is then dropped, and OnShow writes the
    // coin count again at the next show.
    if (view == nullptr) {
        return;
    }
    // Properties are matched by their name as text, so renaming one in the model without changing
    // it here would silently stop the refresh.
    if (args.PropertyName == "CoinCount") {
        view->UpdateCoinCount(_gameModel->CoinCount());
    } else if (args.PropertyName == "MoveCount") {
        view->UpdateMoveCount(_gameModel->MoveCount());
    }
}

engine::Delegate<> GamePlayPresenter::LevelCompletedHandler() {
    return Handler(this, &Presenter::LevelCompleted);
}

void GamePlayPresenter::LevelCompleted() {
    // Unhooks itself first, so the win is handled once per level; the next load hooks it again.
    _boardController->OnLevelCompleted -= LevelCompletedHandler();
    SetLevelCompleted(true);
}

// Without a view the flag is not stored anywhere, so a value set then is lost rather than applied
// later.
void GamePlayPresenter::SetLevelCompleted(bool completed) {
    if (GamePlayView* view = View()) {
        view->_isLevelCompleted = completed;
    }
}

void GamePlayPresenter::OnLevelLoadEvent(const std::shared_ptr<WrapperLevelData>& levelData) {
    // Removing before adding keeps a single hook even when a level loads without a win or teardown
    // since the last load. For example, two loads in a row still leave one handler, so one win
    // calls LevelCompleted once.
    _boardController->OnLevelCompleted -= LevelCompletedHandler();
    _boardController->OnLevelCompleted += LevelCompletedHandler();
    SetLevelCompleted(false);
    if (GamePlayView* view = View()) {
        if (view->_handAnimator != nullptr) {
            // The hand's parent is switched off rather than the hand itself, which also hides
            // whatever else sits under that parent. A hand without a parent is left as it is.
            if (engine::GameObject* parent = view->_handAnimator->gameObject().Parent()) {
                parent->SetActive(false);
            }
        }
        HideObjectOf(view->_textAnimator1);
        HideObjectOf(view->_textAnimator2);
        HideObjectOf(view->_textAnimator3);
        // The level comes from the model, not from the loaded record, so the model must already
        // hold the level being started when this message arrives.
        const int level = _gameModel->Level();
        for (BoosterButton* button :
             {view->_sortButton, view->_hammerButton, view->_swapFruitButton}) {
            if (button != nullptr) {
                button->OpenCloseControl(level);
            }
        }
        if (view->_restartButton != nullptr) {
            // Set in both directions, so the button hidden on level 1 comes back on level 2.
            view->_restartButton->gameObject().SetActive(level != 1);
        }
    }
    // Stands outside the view check so that the record is kept even when there is no view to build
    // a row in.
    CreateGoalItems(levelData);
}

void GamePlayPresenter::CreateGoalItems(const std::shared_ptr<WrapperLevelData>& levelData) {
    // Sharing ownership keeps the record alive until the next load replaces it; the teardown
    // handler does not release it.
    _levelData = levelData;
    if (GamePlayView* view = View()) {
        view->CreateGoalItems(levelData);
    }
}

void GamePlayPresenter::OnGoalFruitChangedEvent(const GoalFruitChangedEvent& e) {
    if (GamePlayView* view = View()) {
        view->UpdateGoalItems(e.GoalFruit());
    }
}

void GamePlayPresenter::OnGoalBlockerChangedEvent(const GoalBlockerChangedEvent& e) {
    if (GamePlayView* view = View()) {
        view->UpdateGoalItems(e.GoalBlocker());
    }
}

void GamePlayPresenter::OnLevelDestroyEvent(const LevelDestroyEvent&) {
    // A level left before it was won still has its hook, which is removed here; after a win the
    // hook is already gone and this changes nothing.
    _boardController->OnLevelCompleted -= LevelCompletedHandler();
    SetLevelCompleted(false);
    if (GamePlayView* view = View()) {
        view->DestroyGoalItems();
    }
}

// Which goal was met makes no difference: the same sound and haptic go out for any item.
void GamePlayPresenter::GoalItemCompleted(GoalItem*) {
    _feelingEventPublisher->Publish(FeelingEvent{PlaySound::TargetMerge, HapticPreset::Success});
}

void GamePlayPresenter::OnCloseFailRestartEvent(const CloseFailRestartEvent&) {
    if (GamePlayView* view = View()) {
        view->CloseFailRestart();
    }
}

// Resets the view as a whole, whereas OnCloseFailRestartEvent asks it for the narrower
// CloseFailRestart.
void GamePlayPresenter::CloseFailPanels() {
    if (GamePlayView* view = View()) {
        view->ResetView();
    }
}

void GamePlayPresenter::SettingsButtonClick() {
    // The sound and haptic settings are read at the click, so the menu opens with their values at
    // that moment.
    _openMenuEventPublisher->Publish(OpenMenuEvent(
        MenuNames::SettingsMenu,
        std::make_shared<SettingsMenuViewData>(_gameModel->Sound(), _gameModel->Haptic())));
}

void GamePlayPresenter::RestartButtonClick() {
    // The three restart handlers send the same message type and differ just in the origin they
    // pass, which lets a receiver tell them apart. No feedback message is sent from here, unlike
    // for the boosters.
    _restartButtonClickEventPublisher->Publish(RestartButtonClickEvent(RestartFrom::GamePlayView));
}

void GamePlayPresenter::NoMergeRestartButtonClick() {
    _restartButtonClickEventPublisher->Publish(RestartButtonClickEvent(RestartFrom::NoMerge));
}

void GamePlayPresenter::MoveCountRestartButtonClick() {
    _restartButtonClickEventPublisher->Publish(RestartButtonClickEvent(RestartFrom::NoMoveCount));
}

void GamePlayPresenter::SortButtonClick() {
    FeedbackThen(*_feelingEventPublisher, *_sortButtonClickEventPublisher);
}

void GamePlayPresenter::HammerButtonClick() {
    FeedbackThen(*_feelingEventPublisher, *_hammerButtonClickEventPublisher);
}

void GamePlayPresenter::SwapFruitButtonClick() {
    FeedbackThen(*_feelingEventPublisher, *_swapFruitButtonClickEventPublisher);
}

// Announces the purchase without changing the move count itself; the new number reaches the screen
// through the model's "MoveCount" change.
void GamePlayPresenter::BuyMoveCountButtonClick() {
    FeedbackThen(*_feelingEventPublisher, *_buyMoveCountButtonClickEventPublisher);
}

void GamePlayPresenter::CanNotBuy() {
    engine::TweenPtr shake =
        _tweens->ShakePosition(_camera->gameObject(), 0.1f, 0.2f, 10, 90.0f, false, true);
    // The camera is put back through the model once the shake completes, so the resting place does
    // not have to be remembered here.
    shake->OnComplete +=
        engine::Delegate<>::Keyed(this, [this] { _gameModel->SetCameraPosition(); });
    // Sent right after the shake starts, without waiting for it to end, so sound and movement
    // coincide.
    _feelingEventPublisher->Publish(FeelingEvent{PlaySound::CantMerge, HapticPreset::MediumImpact});
}

GamePlayView* GamePlayPresenter::ViewWithoutPanel() {
    GamePlayView* view = View();
    // Either flag blocks both kinds of panel: with the no-merge panel open, running out of moves
    // opens nothing further.
    if (view == nullptr || view->_isMovePanel || view->_isMergePanel) {
        return nullptr;
    }
    return view;
}

void GamePlayPresenter::OnNoMergeEvent(const NoMergeEvent&) {
    // The check comes before the feedback, so a repeated message while a panel is open does not
    // play the fail sound again.
    if (GamePlayView* view = ViewWithoutPanel()) {
        _feelingEventPublisher->Publish(FeelingEvent{PlaySound::Fail, HapticPreset::Failure});
        view->OpenNoMergePanel();
    }
}

void GamePlayPresenter::OnNoMoveCountEvent(const NoMoveCountEvent&) {
    // Follows the same path as the no-merge case. If both messages arrive together, the one
    // handled first decides which panel opens, provided the view raises its flag on opening.
    if (GamePlayView* view = ViewWithoutPanel()) {
        _feelingEventPublisher->Publish(FeelingEvent{PlaySound::Fail, HapticPreset::Failure});
        view->OpenNoMoveCountPanel();
    }
}

}  // namespace game
