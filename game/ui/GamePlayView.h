#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Multicast.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "framework/menu/BaseMenuView.h"
#include "game/state/GameEnums.h"
#include "game/state/GoalBlockerData.h"
#include "game/state/GoalFruitData.h"
#include "game/state/WrapperLevelData.h"

namespace engine {
class GameObject;
class IAnalytics;
class TweenManager;
namespace ui {
class Animator;
class Button;
class Image;
class Text;
class TutorialHighlight;
}  // namespace ui
}  // namespace engine

namespace game {

class BoosterButton;
class BoosterPopup;
class GameModel;
class GoalItem;

// The in-level HUD: moves, coins, the goal row, the booster buttons and their popup, the
// settings and restart buttons and the two fail panels. A plain copy of its template (not
// injected); its presenter hands it the game model and the engine services at each show. The
// template sets the references down to HorizontalLG and _goaltutorialFocus.
//
// The view takes the purchases: a booster click tests the tutorial step and the coins, charges
// them and sends the design event before it raises its callback; the presenter turns the
// callbacks into feedback and messages.
class GamePlayView : public qv::drux::framework::menu::BaseMenuView {
  public:
    BoosterButton* _sortButton = nullptr;
    BoosterButton* _hammerButton = nullptr;
    BoosterButton* _swapFruitButton = nullptr;
    BoosterPopup* _boosterPopup = nullptr;
    engine::ui::Button* _settingsButton = nullptr;
    engine::ui::Text* MoveCountText = nullptr;
    engine::ui::Animator* MoveCountTextAnimator = nullptr;
    engine::ui::Button* _restartButton = nullptr;
    engine::GameObject* _noMergeRestartObj = nullptr;
    engine::ui::Button* _noMergeRestartButton = nullptr;
    engine::GameObject* _moveCountRestartObj = nullptr;
    engine::ui::Button* _moveCountRestartButton = nullptr;
    engine::GameObject* _buyMoveCountObj = nullptr;
    engine::ui::Button* _buyMoveCountButton = nullptr;
    engine::ui::Text* _buyMoveCountText = nullptr;
    engine::GameObject* _noPossibleMoveObj = nullptr;
    engine::GameObject* _outOfMovesObj = nullptr;
    engine::GameObject* _coinTextObj = nullptr;
    engine::ui::Text* _coinText = nullptr;
    // The flying check mark, copied for each completed goal.
    engine::Template _goalCheckObj;
    // Where in the view the check mark appears before it flies to its goal.
    engine::Vector3 _goalCheckStart;
    engine::GameObject* _coinIconObj = nullptr;
    // Hidden at each level start, with the first three text animators.
    engine::ui::Animator* _handAnimator = nullptr;
    engine::ui::Animator* _textAnimator1 = nullptr;
    engine::ui::Animator* _textAnimator2 = nullptr;
    engine::ui::Animator* _textAnimator3 = nullptr;
    engine::ui::Animator* _textAnimator4 = nullptr;
    engine::ui::Animator* _textAnimator5 = nullptr;
    engine::Template GoalItemPrefab;
    // The goal row, parent of the goal items.
    engine::GameObject* HorizontalLG = nullptr;
    engine::ui::TutorialHighlight* _goaltutorialFocus = nullptr;

    engine::Multicast<> OnSortButtonClick;
    engine::Multicast<> OnHammerButtonClick;
    engine::Multicast<> OnSwapFruitButtonClick;
    engine::Multicast<> OnSettingsButtonClick;
    engine::Multicast<> OnRestartButtonClick;
    engine::Multicast<> OnNoMergeRestartButtonClick;
    engine::Multicast<> OnMoveCountRestartButtonClick;
    engine::Multicast<> OnBuyMoveCountButtonClick;
    engine::Multicast<GoalItem*> OnGoalItemCompleted;
    engine::Multicast<> OnCanNotBuy;

    // The goal row in creation order.
    std::vector<engine::Handle<GoalItem>> _goalItems;
    int _rowCount = 0;
    int _columnCount = 0;
    GameModel* _gameModel = nullptr;
    bool _isMovePanel = false;
    bool _isMergePanel = false;
    // Set by the presenter from the level's win until its teardown: the win menu is on its way
    // and cannot be cancelled, so booster, extra-move and restart clicks are ignored.
    bool _isLevelCompleted = false;

    // What the purchases cost.
    static constexpr int kHammerPrice = 100;
    static constexpr int kSwapFruitPrice = 150;
    static constexpr int kSortPrice = 250;
    static constexpr int kMoveCountPayment = 100;
    // The tutorial steps that wait for a booster's click, and take it free.
    static constexpr int kHammerFreeStep = 502;
    static constexpr int kSwapFruitFreeStep = 802;
    static constexpr int kSortFreeStep = 1202;

    // The check mark's flight: 0.25 s up to 3 times its size, 0.15 s back to 2.5, then 0.5 s
    // to its goal while it shrinks to its own size.
    static constexpr float kCheckGrowSeconds = 0.25f;
    static constexpr float kCheckSettleSeconds = 0.15f;
    static constexpr float kCheckFlySeconds = 0.5f;

    // The tween engine, for the popup and the check marks.
    void SetTweens(engine::TweenManager* tweens);
    // The analytics service, for the purchases' and fail panels' design events.
    void SetAnalytics(engine::IAnalytics* analytics) { analytics_ = analytics; }

    int GetHammerPrice() const { return kHammerPrice; }
    int GetSwapFruitPrice() const { return kSwapFruitPrice; }
    int GetSortPrice() const { return kSortPrice; }
    int GetMoveCountPayment() const { return kMoveCountPayment; }

    // The balance, and each booster's price in its affordable or unaffordable colours.
    void UpdateCoinCount(int coinCount);
    void UpdateMoveCount(int moveCount);

    // The fruit goals first, then the blocker goals, each in file order. The items of an
    // earlier row must have been destroyed before (DestroyGoalItems).
    void CreateGoalItems(const std::shared_ptr<WrapperLevelData>& levelData);
    // The running total reaches the first item of its kind; none: nothing.
    void UpdateGoalItems(const GoalFruitData& goalFruit);
    void UpdateGoalItems(const GoalBlockerData& goalBlocker);
    void DestroyGoalItems();
    // No item is incomplete; an empty row counts as complete.
    bool IsGoalCompleted();
    // Every goal item's completion handler: it detaches itself, starts the check mark's flight
    // and raises OnGoalItemCompleted.
    void TargetCompleted(GoalItem* item);
    // The check mark's flight to the item; its copy goes with the routine, so a flight stopped
    // with its level shows no check.
    engine::Task<void> TargetCompleteAnim(engine::Handle<GoalItem> item);
    void OpenGoalTutorial(engine::ui::Image* fadeImage);
    void CloseGoalTutorial();

    // The popup collapsed, both fail panels hidden and their guards clear.
    void ResetView();
    // The no-merge panel hidden and its guard clear; the out-of-moves panel stays as it is.
    void CloseFailRestart();
    // Open a fail panel unless one is open: its guard set, its "LevelFail" design event (the
    // moves left as its value) and its objects shown. The offer of moves shows only when the
    // coins cover it.
    void OpenNoMoveCountPanel();
    void OpenNoMergePanel();

    // The button clicks. A restart raises its callback, then resets the view.
    void SettingsButtonClick();
    void RestartButtonClick();
    void NoMergeRestartButtonClick();
    void MoveCountRestartButtonClick();
    // A booster click. Without a tutorial step it is bought when the coins cover its price
    // (design event, charge, popup, callback), else OnCanNotBuy; at the booster's own waiting
    // step it is free and moves the step on; at any other step it does nothing.
    void SortButtonClick();
    void HammerButtonClick();
    void SwapFruitButtonClick();
    // 5 moves for 100 coins: design event, charge, callback, panels closed. Short of coins:
    // OnCanNotBuy, nothing charged, the panel stays open.
    void BuyMoveCountButtonClick();

  protected:
    void Awake() override;
    // Hides the fail panels (their guards stay) and the booster buttons' highlights.
    void OnEnable() override;

  private:
    struct BoosterRow;

    GoalItem* FindGoalItem(GoalTypeEnum type, int value) const;
    void BoosterClick(const BoosterRow& booster);
    // No panel open: sends the panel's "LevelFail" event and says so; else false.
    bool BeginFailPanel(RestartFrom from);
    void RaiseRestart(engine::Multicast<>& callback);
    // A design event named `name` followed by the stored level in five digits.
    void SendDesignEvent(const std::string& name);
    void SendDesignEvent(const std::string& name, float value);
    std::string LevelEventName(const std::string& name) const;
    engine::IAnalytics& Analytics() const;

    engine::TweenManager* tweens_ = nullptr;
    engine::IAnalytics* analytics_ = nullptr;
};

}  // namespace game
