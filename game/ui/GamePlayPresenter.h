#pragma once

#include <memory>
#include <tuple>

#include "engine/broker/IPublisher.h"
#include "engine/broker/ISubscriber.h"
#include "framework/menu/BaseMenuPresenter.h"
#include "framework/model/INotifyPropertyChanged.h"
#include "game/board/IGoalCompletion.h"
#include "game/state/GameEnums.h"
#include "game/state/GameEvents.h"
#include "game/ui/GamePlayView.h"
#include "game/ui/GamePlayViewData.h"

namespace engine {
class Camera;
class IAnalytics;
class TweenManager;
}  // namespace engine

namespace game {

class BoardController;
class BoardCreator;
class GameModel;
class GoalItem;
class TutorialCanvas;

// The game screen's presenter, a container singleton. Its broker subscriptions, made once,
// act on the view whether or not the screen is shown; at each show it attaches the view's
// callbacks and the model's change handler, hands the view its services and hides the
// tutorial canvas, and at each hide it detaches them again. The board asks it whether every
// goal is met.
//
// From a level's win (the board's OnLevelCompleted, hooked at each level load) until its
// teardown (LevelDestroyEvent) the view ignores booster, extra-move and restart clicks: the
// win menu is on its way and cannot be cancelled.
class GamePlayPresenter
    : public qv::drux::framework::menu::BaseMenuPresenter<MenuNames, GamePlayViewData,
                                                          GamePlayView>,
      public IGoalCompletion {
  public:
    using Interfaces = std::tuple<IGoalCompletion>;

    void Inject(engine::Resolver& resolver) override;
    // Takes the board controller: the board holds this presenter for its goal check, so the
    // presenter reaches the board only once both are built.
    void Init() override;
    void Subscriptions() override;
    qv::drux::framework::menu::MenuMode MenuMode() const override {
        return qv::drux::framework::menu::MenuMode::Single;
    }
    MenuNames MenuName() const override { return MenuNames::GamePlayMenu; }
    void OnShow(std::shared_ptr<GamePlayViewData> menuData) override;
    // Bears running twice in a row, and without a view.
    void OnHide() override;

    // The view's goal row is complete. Without a view no goal can be judged met: false.
    bool IsGoalCompleted() override;

    // "CoinCount" and "MoveCount" refresh their texts; other properties change nothing.
    void OnPropertyChanged(qv::drux::framework::INotifyPropertyChanged* sender,
                           const qv::drux::framework::PropertyChangedEventArgs& args);
    // Opens the HUD's clicks again until the level is won, hides the hints, locks or unlocks
    // the boosters by the stored level, shows the restart button but on level 1, and builds
    // the goal row.
    void OnLevelLoadEvent(const std::shared_ptr<WrapperLevelData>& levelData);
    // Keeps the record; builds the row when the view exists.
    void CreateGoalItems(const std::shared_ptr<WrapperLevelData>& levelData);
    void OnGoalFruitChangedEvent(const GoalFruitChangedEvent& e);
    void OnGoalBlockerChangedEvent(const GoalBlockerChangedEvent& e);
    // Destroys the goal row; the next level takes clicks again.
    void OnLevelDestroyEvent(const LevelDestroyEvent& e);
    void GoalItemCompleted(GoalItem* item);

    // The fail panels: the no-merge one closes when a merge is possible again or the level is
    // won; the menu manager closes both before the win menu.
    void OnCloseFailRestartEvent(const CloseFailRestartEvent& e);
    void CloseFailPanels();

    // Opens the settings menu over the screen with the stored switches.
    void SettingsButtonClick();
    // Each restart button sends RestartButtonClickEvent naming itself.
    void RestartButtonClick();
    void NoMergeRestartButtonClick();
    void MoveCountRestartButtonClick();
    // A booster taken (bought or free): the feedback, then the booster's message.
    void SortButtonClick();
    void HammerButtonClick();
    void SwapFruitButtonClick();
    // 5 moves bought: the feedback, then BuyMoveCountButtonClickEvent.
    void BuyMoveCountButtonClick();
    // Not enough coins: the camera shakes (put back at the level's place when the shake ends)
    // and the cannot-afford feedback goes out.
    void CanNotBuy();
    // A fail panel opens unless one is open, with one fail feedback and one design event.
    void OnNoMergeEvent(const NoMergeEvent& e);
    void OnNoMoveCountEvent(const NoMoveCountEvent& e);

  private:
    qv::drux::framework::PropertyChangedEventHandler PropertyHandler();
    engine::Delegate<> LevelCompletedHandler();
    // The board's OnLevelCompleted: closes the HUD's clicks until the teardown.
    void LevelCompleted();
    void SetLevelCompleted(bool completed);
    // The view, when it exists, with no panel open.
    GamePlayView* ViewWithoutPanel();

    engine::ISubscriber<LevelLoadEvent>* _levelLoadEventSubscriber = nullptr;
    engine::ISubscriber<GoalFruitChangedEvent>* _goalFruitChangeSubscriber = nullptr;
    engine::ISubscriber<GoalBlockerChangedEvent>* _goalBlockerChangeSubscriber = nullptr;
    engine::ISubscriber<LevelDestroyEvent>* _levelDestroyEventSubscriber = nullptr;
    engine::ISubscriber<NoMergeEvent>* _noMergeEventSubscriber = nullptr;
    engine::ISubscriber<NoMoveCountEvent>* _noMoveCountEventSubscriber = nullptr;
    engine::ISubscriber<CloseFailRestartEvent>* _closeFailRestartEventSubscriber = nullptr;
    engine::IPublisher<SwapFruitButtonClickEvent>* _swapFruitButtonClickEventPublisher = nullptr;
    engine::IPublisher<HammerButtonClickEvent>* _hammerButtonClickEventPublisher = nullptr;
    engine::IPublisher<SortButtonClickEvent>* _sortButtonClickEventPublisher = nullptr;
    engine::IPublisher<OpenMenuEvent>* _openMenuEventPublisher = nullptr;
    engine::IPublisher<RestartButtonClickEvent>* _restartButtonClickEventPublisher = nullptr;
    engine::IPublisher<FeelingEvent>* _feelingEventPublisher = nullptr;
    engine::IPublisher<BuyMoveCountButtonClickEvent>* _buyMoveCountButtonClickEventPublisher =
        nullptr;
    BoardCreator* _boardCreator = nullptr;
    GameModel* _gameModel = nullptr;
    TutorialCanvas* _tutorialCanvas = nullptr;
    std::shared_ptr<WrapperLevelData> _levelData;
    engine::TweenManager* _tweens = nullptr;
    engine::IAnalytics* _analytics = nullptr;
    engine::Camera* _camera = nullptr;
    engine::Resolver* _resolver = nullptr;
    BoardController* _boardController = nullptr;
};

}  // namespace game
