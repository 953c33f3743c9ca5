/*
 * Turns a finger tap into one kind of board action, chosen by three mode flags. Broker messages
 * set and clear the flags, and OnFingerTap reads them but does not change them. Inject has to run
 * before Init and Subscriptions, which use the pointers it fills. Board actions are started as
 * detached tasks, so a tap handler returns without waiting for their results.
 */
#include "game/ui/InputController.h"

#include <algorithm>
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Resolver.h"
#include "engine/input/FingerSelection.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "game/board/BaseBlockerItem.h"
#include "game/board/BasketCreator.h"
#include "game/board/BasketItem.h"
#include "game/board/BoardController.h"
#include "game/board/CellItem.h"
#include "game/state/GameModel.h"
#include "game/ui/BoosterPopup.h"
#include "game/ui/GamePlayPresenter.h"
#include "game/ui/GamePlayView.h"

namespace game {

void InputController::Inject(engine::Resolver& r) {
    BaseSubscribable::Inject(r);
    _selectByFinger = &r.Resolve<engine::FingerSelection>();
    _gameModel = &r.Resolve<GameModel>();
    _boardController = &r.Resolve<BoardController>();
    _basketCreator = &r.Resolve<BasketCreator>();
    _sortButtonClickEventSubscriber = &r.Resolve<engine::ISubscriber<SortButtonClickEvent>>();
    _hammerButtonClickEventSubscriber = &r.Resolve<engine::ISubscriber<HammerButtonClickEvent>>();
    _swapFruitButtonClickEventSubscriber =
        &r.Resolve<engine::ISubscriber<SwapFruitButtonClickEvent>>();
    _levelLoadEventSubscriber = &r.Resolve<engine::ISubscriber<LevelLoadEvent>>();
    _sortUsedEventSubscriber = &r.Resolve<engine::ISubscriber<SortUsedEvent>>();
    _hammerUsedEventSubscriber = &r.Resolve<engine::ISubscriber<HammerUsedEvent>>();
    _swapFruitUsedEventSubscriber = &r.Resolve<engine::ISubscriber<SwapFruitUsedEvent>>();
    _gamePlayPresenter = &r.Resolve<GamePlayPresenter>();
    // The input system may be absent. Init and Dispose then skip it, so no tap arrives by itself,
    // while the booster messages still switch the modes.
    input_ = r.TryResolve<engine::InputSystem>();
}

void InputController::Init() {
    if (input_ != nullptr) {
        input_->OnFingerTap +=
            engine::Delegate<engine::Vector2>::Of(this, &InputController::OnFingerTap);
    }
}

void InputController::Dispose() {
    if (input_ != nullptr) {
        // Removal needs a delegate built from the same object and method as the one added in Init.
        input_->OnFingerTap -=
            engine::Delegate<engine::Vector2>::Of(this, &InputController::OnFingerTap);
    }
    BaseSubscribable::Dispose();
}

void InputController::Subscriptions() {
    _sortButtonClickEventSubscriber->Subscribe(
        [this](const SortButtonClickEvent& e) { OnSortButtonClickEvent(e); });
    _hammerButtonClickEventSubscriber->Subscribe(
        [this](const HammerButtonClickEvent& e) { OnHammerButtonClickEvent(e); });
    _swapFruitButtonClickEventSubscriber->Subscribe(
        [this](const SwapFruitButtonClickEvent& e) { OnSwapFruitButtonClickEvent(e); });
    _levelLoadEventSubscriber->Subscribe([this](const LevelLoadEvent& e) { OnLevelLoadEvent(e); });
    _sortUsedEventSubscriber->Subscribe([this](const SortUsedEvent& e) { OnSortUsedEvent(e); });
    _hammerUsedEventSubscriber->Subscribe(
        [this](const HammerUsedEvent& e) { OnHammerUsedEvent(e); });
    _swapFruitUsedEventSubscriber->Subscribe(
        [this](const SwapFruitUsedEvent& e) { OnSwapFruitUsedEvent(e); });
}

void InputController::OnFingerTap(engine::Vector2 finger) {
    // An armed sort blocks every tap until it is used, another booster button is clicked or a
    // level loads.
    if (_isSortButtonClick || !_boardController->IsLevelRunning()) {
        return;
    }
    // Drops what an earlier tap selected, so the front object below belongs to this finger
    // position.
    _selectByFinger->Clear();
    const auto& selected = _selectByFinger->Select(finger);
    if (GamePlayView* view = _gamePlayPresenter->View()) {
        if (view->_boosterPopup != nullptr) {
            view->_boosterPopup->IsShow();
        }
    }
    if (selected.empty()) {
        return;
    }
    engine::GameObject& obj = *selected.front();
    CellItem* item = obj.GetComponent<CellItem>();
    // Objects without a CellItem pass this check, because blockers and baskets are handled further
    // down.
    if (item != nullptr && !OnBoard(*item)) {
        return;  // a fruit on its way into a basket belongs to no cell any more
    }
    // An armed hammer ends the tap here whatever was hit. A basket under the finger is therefore
    // not bought, and a miss leaves the mode armed, as only the messages clear the flag.
    if (_isHammerButtonClick) {
        if (item != nullptr) {
            engine::Detach(_boardController->HammerTap(item->ItemModel()));
        }
        if (auto* blocker = obj.GetComponent<BaseBlockerItem>()) {
            engine::Detach(_boardController->HammerTap(engine::Handle<BaseBlockerItem>(blocker)));
        }
        return;
    }
    // Only fruit counts for the swap. A tap on a blocker or a basket is swallowed, and the mode
    // stays armed for the next one.
    if (_isSwapFruitButtonClick) {
        if (item != nullptr) {
            engine::Detach(_boardController->SwapFruitTap(item->ItemModel()));
        }
        return;
    }
    if (item != nullptr) {
        engine::Detach(_boardController->FingerTap(item->ItemModel()));
    } else if (auto* basket = obj.GetComponent<BasketItem>()) {
        _basketCreator->BuyBasket(basket);
    }
}

// Compares shared pointers, so an item is on the board only if a cell holds that very model; an
// equal-looking one does not count. An item without a model is refused first, so it can't match an
// empty entry in the list.
bool InputController::OnBoard(const CellItem& item) {
    const std::shared_ptr<CellItemModel> model = item.ItemModel();
    if (!model) {
        return false;
    }
    const auto& cells = _boardController->_cellItemModels();
    return std::find(cells.begin(), cells.end(), model) != cells.end();
}

// Each of the three button handlers sets its own flag and clears the other two, so at most one
// mode is armed. Clicking sort while the hammer is armed leaves only sort.
void InputController::OnSortButtonClickEvent(const SortButtonClickEvent&) {
    _isSortButtonClick = true;
    _isHammerButtonClick = false;
    _isSwapFruitButtonClick = false;
}

void InputController::OnHammerButtonClickEvent(const HammerButtonClickEvent&) {
    _isHammerButtonClick = true;
    _isSortButtonClick = false;
    _isSwapFruitButtonClick = false;
}

void InputController::OnSwapFruitButtonClickEvent(const SwapFruitButtonClickEvent&) {
    _isSwapFruitButtonClick = true;
    _isSortButtonClick = false;
    _isHammerButtonClick = false;
}

// A mode armed on one level must not carry over into the next.
void InputController::OnLevelLoadEvent(const LevelLoadEvent&) {
    _isSortButtonClick = false;
    _isHammerButtonClick = false;
    _isSwapFruitButtonClick = false;
}

// A used message clears only its own flag. If the swap was armed after the hammer, a late hammer
// message leaves the swap armed.
void InputController::OnSortUsedEvent(const SortUsedEvent&) {
    _isSortButtonClick = false;
}

void InputController::OnHammerUsedEvent(const HammerUsedEvent&) {
    _isHammerButtonClick = false;
}

void InputController::OnSwapFruitUsedEvent(const SwapFruitUsedEvent&) {
    _isSwapFruitButtonClick = false;
}

}  // namespace game
