/*
 * Runs the in-level screen: it shows moves, coins and goals, takes the button clicks and charges
 * purchases. Awake binds the buttons to click methods, which raise callbacks for listeners; a
 * purchase is charged in _gameModel before its callback. Goal totals enter through
 * UpdateGoalItems, and an item that reaches its goal calls back into TargetCompleted, which starts
 * the check mark's flight. The two fail panels share the guards _isMovePanel and _isMergePanel, so
 * one blocks the other until its guard is cleared. The game model, tween engine and analytics
 * service must be handed over before play.
 */
#include "game/ui/GamePlayView.h"

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/IAnalytics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TutorialHighlight.h"
#include "game/state/GameModel.h"
#include "game/ui/BoosterButton.h"
#include "game/ui/BoosterPopup.h"
#include "game/ui/GoalItem.h"

namespace game {

namespace {

// A reference the template leaves unset is skipped, so a view without some panel still gets
// through OnEnable and ResetView.
void Hide(engine::GameObject* obj) {
    if (obj != nullptr) {
        obj->SetActive(false);
    }
}

void Show(engine::GameObject* obj) {
    if (obj != nullptr) {
        obj->SetActive(true);
    }
}

void Listen(engine::ui::Button* button, GamePlayView* view, void (GamePlayView::*click)()) {
    if (button != nullptr) {
        button->OnClick += engine::Delegate<>::Of(view, click);
    }
}

engine::ui::Button* ButtonOf(const BoosterButton* booster) {
    return booster != nullptr ? booster->Button : nullptr;
}

// A scene object owned by the routine that made it: it goes when the routine ends, however it
// ends, also when its level's scope stops it at a wait.
class OwnedObject {
  public:
    explicit OwnedObject(engine::GameObject& obj) : obj_(obj) {}
    ~OwnedObject() {
        // The handle gives null if the scene destroyed the object first, so it is not destroyed
        // twice.
        if (engine::GameObject* obj = obj_.Get()) {
            obj->scene().Destroy(*obj);
        }
    }
    OwnedObject(const OwnedObject&) = delete;
    OwnedObject& operator=(const OwnedObject&) = delete;

    // To be tested again after each wait, before the object is used: it may have been destroyed
    // meanwhile.
    explicit operator bool() const { return static_cast<bool>(obj_); }
    engine::GameObject& operator*() const { return *obj_; }
    engine::GameObject* operator->() const { return obj_.operator->(); }

  private:
    engine::Handle<engine::GameObject> obj_;
};

}  // namespace

// Everything that differs between the three boosters.
struct GamePlayView::BoosterRow {
    int price;
    BoosterType popupType;
    // A pointer to member, not to one view's callback, so the static rows in the click methods
    // serve every view; BoosterClick applies it to its own.
    engine::Multicast<> GamePlayView::*callback;
    const char* eventName;
    int freeStep;
};

// The handlers are attached here and not in OnEnable, so enabling the view again does not bind a
// click twice.
void GamePlayView::Awake() {
    Listen(ButtonOf(_sortButton), this, &GamePlayView::SortButtonClick);
    Listen(ButtonOf(_hammerButton), this, &GamePlayView::HammerButtonClick);
    Listen(ButtonOf(_swapFruitButton), this, &GamePlayView::SwapFruitButtonClick);
    Listen(_settingsButton, this, &GamePlayView::SettingsButtonClick);
    Listen(_restartButton, this, &GamePlayView::RestartButtonClick);
    Listen(_noMergeRestartButton, this, &GamePlayView::NoMergeRestartButtonClick);
    Listen(_moveCountRestartButton, this, &GamePlayView::MoveCountRestartButtonClick);
    Listen(_buyMoveCountButton, this, &GamePlayView::BuyMoveCountButtonClick);
}

// Only objects change here: while _isMovePanel or _isMergePanel is still set, BeginFailPanel goes
// on refusing.
void GamePlayView::OnEnable() {
    for (engine::GameObject* obj : {_noMergeRestartObj, _noPossibleMoveObj, _moveCountRestartObj,
                                    _buyMoveCountObj, _outOfMovesObj}) {
        Hide(obj);
    }
    for (BoosterButton* button : {_hammerButton, _swapFruitButton, _sortButton}) {
        if (button != nullptr) {
            button->CloseTutorial();
        }
    }
}

void GamePlayView::SetTweens(engine::TweenManager* tweens) {
    tweens_ = tweens;
    if (_boosterPopup != nullptr) {
        _boosterPopup->SetTweens(tweens);
    }
}

// The price tests use >= to agree with BoosterClick, which refuses only below the price: exactly
// 150 coins show the swap as affordable and buy it, 149 do neither.
void GamePlayView::UpdateCoinCount(int coinCount) {
    if (_coinText != nullptr) {
        _coinText->SetText(std::to_string(coinCount));
    }
    if (_sortButton != nullptr) {
        _sortButton->SetPaymentText(kSortPrice, coinCount >= kSortPrice);
    }
    if (_hammerButton != nullptr) {
        _hammerButton->SetPaymentText(kHammerPrice, coinCount >= kHammerPrice);
    }
    if (_swapFruitButton != nullptr) {
        _swapFruitButton->SetPaymentText(kSwapFruitPrice, coinCount >= kSwapFruitPrice);
    }
}

void GamePlayView::UpdateMoveCount(int moveCount) {
    if (MoveCountText != nullptr) {
        MoveCountText->SetText(std::to_string(moveCount));
    }
    if (MoveCountTextAnimator != nullptr) {
        MoveCountTextAnimator->SetTrigger("Start");
    }
}

void GamePlayView::CreateGoalItems(const std::shared_ptr<WrapperLevelData>& levelData) {
    // Drops the handles without destroying the items; a row still in the scene could no longer be
    // found from here.
    _goalItems = {};
    // Null level data leaves an empty row and the previous row and column counts.
    if (!levelData) {
        return;
    }
    _rowCount = levelData->RowCount;
    _columnCount = levelData->ColumnCount;
    auto add = [this](int kind, int count, GoalTypeEnum type) {
        auto* item = scene().Instantiate<GoalItem>(GoalItemPrefab, HorizontalLG);
        if (item == nullptr) {
            throw std::logic_error("GamePlayView: the goal item template makes no GoalItem");
        }
        // A goal of 0 or less still joins the list, as a hidden item that counts as completed.
        item->Initialize(kind, count, type);
        item->OnTargetCompleted +=
            engine::Delegate<GoalItem*>::Of(this, &GamePlayView::TargetCompleted);
        _goalItems.emplace_back(item);
    };
    if (levelData->GoalFruits) {
        for (const GoalFruitData& goal : *levelData->GoalFruits) {
            add(goal.FruitType, goal.FruitCount, GoalTypeEnum::Fruit);
        }
    }
    if (levelData->GoalBlockers) {
        for (const GoalBlockerData& goal : *levelData->GoalBlockers) {
            add(goal.BlockerType, goal.BlockerCount, GoalTypeEnum::Blocker);
        }
    }
}

// Type and value must both match, since a fruit and a blocker can carry the same number. Handles
// of destroyed items are passed over.
GoalItem* GamePlayView::FindGoalItem(GoalTypeEnum type, int value) const {
    for (const engine::Handle<GoalItem>& handle : _goalItems) {
        GoalItem* item = handle.Get();
        if (item != nullptr && item->GoalType() == type && item->GoalTypeValue() == value) {
            return item;
        }
    }
    return nullptr;
}

void GamePlayView::UpdateGoalItems(const GoalFruitData& goalFruit) {
    if (GoalItem* item = FindGoalItem(GoalTypeEnum::Fruit, goalFruit.FruitType)) {
        item->UpdateMergeValue(goalFruit.FruitCount);
    }
}

void GamePlayView::UpdateGoalItems(const GoalBlockerData& goalBlocker) {
    if (GoalItem* item = FindGoalItem(GoalTypeEnum::Blocker, goalBlocker.BlockerType)) {
        item->UpdateMergeValue(goalBlocker.BlockerCount);
    }
}

void GamePlayView::DestroyGoalItems() {
    while (!_goalItems.empty()) {
        // The handle leaves the row before its item is destroyed, so code run by the destruction
        // cannot find it there, and no iterator is held across the call.
        const engine::Handle<GoalItem> first = _goalItems.front();
        _goalItems.erase(_goalItems.begin());
        if (GoalItem* item = first.Get()) {
            scene().Destroy(item->gameObject());
        }
    }
}

// Destroyed items are skipped rather than held incomplete. Asking can change the display:
// IsCompleted goes through GetCurrentValue, which may hide a finished item's count.
bool GamePlayView::IsGoalCompleted() {
    for (const engine::Handle<GoalItem>& handle : _goalItems) {
        GoalItem* item = handle.Get();
        if (item != nullptr && !item->IsCompleted()) {
            return false;
        }
    }
    return true;
}

// Detaches first because the item raises the event at every total past its goal: with a goal of
// 10, totals of 10 and 12 would otherwise start two flights. The flight gets a handle, so it can
// cope with a listener that destroys the item.
void GamePlayView::TargetCompleted(GoalItem* item) {
    item->OnTargetCompleted -=
        engine::Delegate<GoalItem*>::Of(this, &GamePlayView::TargetCompleted);
    engine::Detach(TargetCompleteAnim(engine::Handle<GoalItem>(item)));
    OnGoalItemCompleted.Invoke(item);
}

engine::Task<void> GamePlayView::TargetCompleteAnim(engine::Handle<GoalItem> item) {
    if (tweens_ == nullptr) {
        throw std::logic_error("GamePlayView: no tween engine was handed over");
    }
    // Nothing of the view is touched after the first wait but through handles.
    engine::TweenManager& tweens = *tweens_;
    OwnedObject copy(scene().Instantiate(_goalCheckObj, &gameObject()));
    // Placed and scaled to zero before it is activated, so it does not appear at the wrong spot or
    // size.
    copy->SetLocalPosition(_goalCheckStart);
    copy->SetLocalScale(engine::Vector3::Zero());
    copy->SetActive(true);
    co_await tweens.Scale(*copy, engine::Vector3::One() * 3.0f, kCheckGrowSeconds)
        ->SetEase(engine::Ease::OutBack);
    if (!copy) {
        co_return;
    }
    co_await tweens.Scale(*copy, engine::Vector3::One() * 2.5f, kCheckSettleSeconds)
        ->SetEase(engine::Ease::OutBack);
    // From here the item is needed too, as its position is the target; without it the flight ends
    // and the copy goes.
    if (!copy || !item) {
        co_return;
    }
    // Not awaited: the shrink runs beside the move for the same time, so the copy arrives at its
    // own size. The target position is read once, at the start of the move.
    tweens.Scale(*copy, engine::Vector3::One(), kCheckFlySeconds)->SetEase(engine::Ease::OutBack);
    co_await tweens.Move(*copy, item->gameObject().Position(), kCheckFlySeconds)
        ->SetEase(engine::Ease::InBack);
    // The item may have gone during the move. Its own check mark takes over from the copy, which
    // is destroyed as the routine returns.
    if (item && item->_checkObject != nullptr) {
        item->_checkObject->SetActive(true);
    }
}

void GamePlayView::OpenGoalTutorial(engine::ui::Image* fadeImage) {
    if (_goaltutorialFocus == nullptr) {
        return;
    }
    _goaltutorialFocus->SetFadeImage(fadeImage);
    // Off, then on, so the highlight is enabled afresh with the new fade image even if it was
    // already on.
    _goaltutorialFocus->SetEnabled(false);
    _goaltutorialFocus->SetEnabled(true);
}

void GamePlayView::CloseGoalTutorial() {
    if (_goaltutorialFocus != nullptr) {
        _goaltutorialFocus->SetEnabled(false);
    }
}

// The guards must be cleared along with the panels; with the objects merely hidden, BeginFailPanel
// would refuse the next failure.
void GamePlayView::ResetView() {
    if (_boosterPopup != nullptr) {
        _boosterPopup->LevelStart();
    }
    Hide(_noPossibleMoveObj);
    _isMovePanel = false;
    _isMergePanel = false;
    Hide(_noMergeRestartObj);
    Hide(_moveCountRestartObj);
    Hide(_buyMoveCountObj);
    Hide(_outOfMovesObj);
}

// _isMovePanel is left alone, so an open out-of-moves panel still blocks a further failure.
void GamePlayView::CloseFailRestart() {
    Hide(_noPossibleMoveObj);
    Hide(_noMergeRestartObj);
    _isMergePanel = false;
}

// The first failure wins: a second one sends no event while a panel is open. The caller sets its
// own guard after a true result. _gameModel must be set, as the event takes its level and move
// count from it.
bool GamePlayView::BeginFailPanel(RestartFrom from) {
    if (_isMovePanel || _isMergePanel) {
        return false;
    }
    SendDesignEvent("LevelFail:" + std::string(ToString(from)) + ":Level",
                    static_cast<float>(_gameModel->MoveCount()));
    return true;
}

void GamePlayView::OpenNoMoveCountPanel() {
    if (!BeginFailPanel(RestartFrom::NoMoveCount)) {
        return;
    }
    _isMovePanel = true;
    if (_buyMoveCountText != nullptr) {
        _buyMoveCountText->SetText(std::to_string(kMoveCountPayment));
    }
    // Decided once, at opening: 100 coins show the offer, 99 hide it.
    if (_buyMoveCountObj != nullptr) {
        _buyMoveCountObj->SetActive(_gameModel->CoinCount() >= kMoveCountPayment);
    }
    Show(_outOfMovesObj);
    Show(_moveCountRestartObj);
}

void GamePlayView::OpenNoMergePanel() {
    if (!BeginFailPanel(RestartFrom::NoMerge)) {
        return;
    }
    _isMergePanel = true;
    Show(_noPossibleMoveObj);
    Show(_noMergeRestartObj);
}

void GamePlayView::SettingsButtonClick() {
    OnSettingsButtonClick.Invoke();
}

void GamePlayView::RestartButtonClick() {
    RaiseRestart(OnRestartButtonClick);
}

void GamePlayView::NoMergeRestartButtonClick() {
    RaiseRestart(OnNoMergeRestartButtonClick);
}

void GamePlayView::MoveCountRestartButtonClick() {
    RaiseRestart(OnMoveCountRestartButtonClick);
}

// Takes the callback by reference, so the three restart buttons share one completion check and one
// order of steps.
void GamePlayView::RaiseRestart(engine::Multicast<>& callback) {
    if (_isLevelCompleted) {
        return;
    }
    // The whole restart runs inside the callback; the reset then acts on the restarted level.
    callback.Invoke();
    ResetView();
}

void GamePlayView::SortButtonClick() {
    static const BoosterRow sort{kSortPrice, BoosterType::Sort, &GamePlayView::OnSortButtonClick,
                                 "Click:Boosters:Sort:Level", kSortFreeStep};
    BoosterClick(sort);
}

void GamePlayView::HammerButtonClick() {
    static const BoosterRow hammer{kHammerPrice, BoosterType::Hammer,
                                   &GamePlayView::OnHammerButtonClick,
                                   "Click:Boosters:Hammer:Level", kHammerFreeStep};
    BoosterClick(hammer);
}

void GamePlayView::SwapFruitButtonClick() {
    static const BoosterRow swap{kSwapFruitPrice, BoosterType::SwapFruit,
                                 &GamePlayView::OnSwapFruitButtonClick,
                                 "Click:Boosters:SwapFruit:Level", kSwapFruitFreeStep};
    BoosterClick(swap);
}

// One path for all three boosters. A tutorial value of -1 means no step is running: a Sort click
// with 300 coins leaves 50, with 249 it raises OnCanNotBuy. A Hammer click at step 502 is free and
// moves on to 503; at 802 it does nothing.
void GamePlayView::BoosterClick(const BoosterRow& booster) {
    if (_isLevelCompleted || _gameModel == nullptr) {
        return;
    }
    const int tutorial = _gameModel->Tutorial();
    if (tutorial == -1) {
        const int coins = _gameModel->CoinCount();
        if (coins < booster.price) {
            OnCanNotBuy.Invoke();
            return;
        }
        // Sent before the charge: without an analytics service this throws, and no coins have been
        // taken.
        SendDesignEvent(booster.eventName);
        _gameModel->SetCoinCount(coins - booster.price);
    } else if (tutorial == booster.freeStep) {
        // The write starts the tutorial's next step before the rest of the click.
        _gameModel->SetTutorial(booster.freeStep + 1);
        SendDesignEvent(booster.eventName);
    } else {
        return;
    }
    // Paid and free clicks both get here; a view without a popup still raises the callback.
    if (_boosterPopup != nullptr) {
        _boosterPopup->Show(booster.popupType);
    }
    (this->*booster.callback).Invoke();
}

void GamePlayView::BuyMoveCountButtonClick() {
    if (_isLevelCompleted || _gameModel == nullptr) {
        return;
    }
    // The coins are tested at the click: they may have gone since the offer was shown.
    const int coins = _gameModel->CoinCount();
    if (coins < kMoveCountPayment) {
        OnCanNotBuy.Invoke();
        return;
    }
    SendDesignEvent("Click:Boosters:AddMoves:Level");
    // Charged before the callback, so its listeners read the reduced balance. ResetView comes last
    // and clears the guard, so the panel can open again when the extra moves run out.
    _gameModel->SetCoinCount(coins - kMoveCountPayment);
    OnBuyMoveCountButtonClick.Invoke();
    ResetView();
}

// Pads the level to five digits: level 42 turns "Click:Boosters:Sort:Level" into
// "Click:Boosters:Sort:Level00042". A level of five or more digits is appended unchanged.
std::string GamePlayView::LevelEventName(const std::string& name) const {
    std::string level = std::to_string(_gameModel->Level());
    if (level.size() < 5) {
        level.insert(0, 5 - level.size(), '0');
    }
    return name + level;
}

void GamePlayView::SendDesignEvent(const std::string& name) {
    Analytics().DesignEvent(LevelEventName(name));
}

void GamePlayView::SendDesignEvent(const std::string& name, float value) {
    Analytics().DesignEvent(LevelEventName(name), value);
}

engine::IAnalytics& GamePlayView::Analytics() const {
    if (analytics_ == nullptr) {
        throw std::logic_error("GamePlayView: no analytics service was handed over");
    }
    return *analytics_;
}

}  // namespace game
