#pragma once

#include "engine/broker/ISubscriber.h"
#include "engine/core/Vector3.h"
#include "framework/services/BaseSubscribable.h"
#include "game/state/GameEvents.h"

namespace engine {
class FingerSelection;
class InputSystem;
}  // namespace engine

namespace game {

class BasketCreator;
class BoardController;
class CellItem;
class GameModel;
class GamePlayPresenter;

// The one receiver of the taps that no piece of UI took. It keeps the three booster modes,
// armed by the booster buttons' messages and disarmed by the board's used messages, and hands
// the first object under the finger to the board or the basket seller by the armed mode. Taps
// are dropped while the sort runs and while the board is not running, and a tap on a fruit that
// has left its cell for a basket reaches nothing.
class InputController : public qv::drux::framework::BaseSubscribable {
  public:
    // The armed modes, as the tutorial's tap rule reads them.
    struct Modes {
        bool sort = false;
        bool hammer = false;
        bool swapFruit = false;
    };

    void Inject(engine::Resolver& resolver) override;
    // Listens to the engine's finger taps for as long as it lives.
    void Init() override;
    void Subscriptions() override;
    // Stops listening: the engine's input may outlive the game's services.
    void Dispose() override;

    Modes ArmedModes() const {
        return {_isSortButtonClick, _isHammerButtonClick, _isSwapFruitButtonClick};
    }

    // A tap at a screen position (logical pixels from the bottom left).
    void OnFingerTap(engine::Vector2 finger);

    void OnSortButtonClickEvent(const SortButtonClickEvent& e);
    void OnHammerButtonClickEvent(const HammerButtonClickEvent& e);
    void OnSwapFruitButtonClickEvent(const SwapFruitButtonClickEvent& e);
    void OnLevelLoadEvent(const LevelLoadEvent& e);
    void OnSortUsedEvent(const SortUsedEvent& e);
    void OnHammerUsedEvent(const HammerUsedEvent& e);
    void OnSwapFruitUsedEvent(const SwapFruitUsedEvent& e);

  private:
    // The item's view is bound to a cell of the board.
    bool OnBoard(const CellItem& item);

    engine::FingerSelection* _selectByFinger = nullptr;
    GameModel* _gameModel = nullptr;
    BoardController* _boardController = nullptr;
    BasketCreator* _basketCreator = nullptr;
    engine::ISubscriber<SortButtonClickEvent>* _sortButtonClickEventSubscriber = nullptr;
    engine::ISubscriber<HammerButtonClickEvent>* _hammerButtonClickEventSubscriber = nullptr;
    engine::ISubscriber<SwapFruitButtonClickEvent>* _swapFruitButtonClickEventSubscriber = nullptr;
    engine::ISubscriber<LevelLoadEvent>* _levelLoadEventSubscriber = nullptr;
    engine::ISubscriber<SortUsedEvent>* _sortUsedEventSubscriber = nullptr;
    engine::ISubscriber<HammerUsedEvent>* _hammerUsedEventSubscriber = nullptr;
    engine::ISubscriber<SwapFruitUsedEvent>* _swapFruitUsedEventSubscriber = nullptr;
    GamePlayPresenter* _gamePlayPresenter = nullptr;
    bool _isSortButtonClick = false;
    bool _isHammerButtonClick = false;
    bool _isSwapFruitButtonClick = false;

    engine::InputSystem* input_ = nullptr;
};

}  // namespace game
