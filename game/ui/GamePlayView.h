#pragma once

#include <memory>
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

    // The check mark's flight: 0.25 s up to 3 times its size, 0.15 s back to 2.5, then 0.5 s
    // to its goal while it shrinks to its own size.
    static constexpr float kCheckGrowSeconds = 0.25f;
    static constexpr float kCheckSettleSeconds = 0.15f;
    static constexpr float kCheckFlySeconds = 0.5f;

    // The tween engine, for the popup and the check marks.
    void SetTweens(engine::TweenManager* tweens);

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

    // The button clicks. A restart raises its callback, then resets the view.
    void SettingsButtonClick();
    void RestartButtonClick();
    void NoMergeRestartButtonClick();
    void MoveCountRestartButtonClick();
    // The purchases: nothing is sold yet.
    void SortButtonClick();
    void HammerButtonClick();
    void SwapFruitButtonClick();
    void BuyMoveCountButtonClick();

  protected:
    void Awake() override;
    // Hides the fail panels (their guards stay) and the booster buttons' highlights.
    void OnEnable() override;

  private:
    GoalItem* FindGoalItem(GoalTypeEnum type, int value) const;

    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
