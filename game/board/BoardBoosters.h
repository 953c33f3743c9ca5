#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/broker/IPublisher.h"
#include "engine/scene/Handle.h"
#include "game/state/GameEvents.h"

namespace engine {
class IRandom;
class Scheduler;
}  // namespace engine

namespace game {

class BaseBlockerItem;
class BoardController;
class BoardCreator;
class BoardFall;
class CellItemModel;
class GameModel;

// The board controller's boosters. The sort re-arranges every free item by kind and grade along
// a snake from the bottom-left corner once the board runs; the hammer removes an item or hits a
// blocker; the swap turns every item of the tapped kind into the kind the goals need most. Each
// gives its feedback, acts, and publishes its used message.
class BoardBoosters {
  public:
    BoardBoosters(BoardController& board, BoardCreator& boardCreator, const BoardFall& refill,
                  GameModel& gameModel, engine::Scheduler& scheduler, engine::IRandom& random,
                  engine::IPublisher<FeelingEvent>& feelings,
                  engine::IPublisher<SortUsedEvent>& sortUsed,
                  engine::IPublisher<HammerUsedEvent>& hammerUsed,
                  engine::IPublisher<SwapFruitUsedEvent>& swapFruitUsed);

    engine::Task<void> SortBoard();
    engine::Task<void> HammerTap(std::shared_ptr<CellItemModel> model);
    engine::Task<void> HammerTap(engine::Handle<BaseBlockerItem> model);
    engine::Task<void> SwapFruitTap(std::shared_ptr<CellItemModel> cellItemModel);

  private:
    // The kind a swap turns the tapped kind into.
    int SwapTarget(int tappedKind);

    BoardController& _board;
    BoardCreator& _boardCreator;
    const BoardFall& _refill;
    GameModel& _gameModel;
    engine::Scheduler& _scheduler;
    engine::IRandom& _random;
    engine::IPublisher<FeelingEvent>& _feelingEventPublisher;
    engine::IPublisher<SortUsedEvent>& _sortUsedEventPublisher;
    engine::IPublisher<HammerUsedEvent>& _hammerUsedEventPublisher;
    engine::IPublisher<SwapFruitUsedEvent>& _swapFruitUsedEventPublisher;
};

}  // namespace game
