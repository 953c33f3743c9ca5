#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/broker/IPublisher.h"
#include "framework/pool/SpawnFunction.h"
#include "framework/services/BaseSubscribable.h"
#include "game/board/BasketItemModel.h"
#include "game/board/BasketItemPooling.h"
#include "game/state/GameEvents.h"
#include "game/state/GoalFruitData.h"
#include "game/state/WrapperLevelData.h"

namespace engine {
class IAnalytics;
class TweenManager;
}  // namespace engine

namespace game {

class BasketContainer;
class BoardController;
class BoardCreator;
class GameModel;
class ParticleContainer;

// The level's baskets: made at a level load in their slots, completed when full (they leave,
// are replaced by an empty basket in the same slot, and count toward the fruit goals), sold
// for coins, and torn down with the level.
class BasketCreator : public qv::drux::framework::BaseSubscribable {
  public:
    using Baskets = std::vector<std::shared_ptr<BasketItemModel>>;

    void Inject(engine::Resolver& resolver) override;

    void CreateLevel(std::shared_ptr<WrapperLevelData> levelData);
    std::shared_ptr<BasketItemModel> CreateBasketItemModel(int id);
    // Takes a view for the basket and places it: at once at a level start, otherwise by its
    // enter animation, after which it is listed and announced. Runs detached.
    engine::Task<void> SetBasketItemModelSettings(std::shared_ptr<BasketItemModel> basketItemModel,
                                                  int id, bool levelStart);
    // The handler of a listed basket's OnComplete: starts its completion.
    void BasketComplete(BasketItemModel& model);
    // Sells the tapped basket when the coins suffice; otherwise does nothing.
    void BuyBasket(BasketItem* item);
    void DestroyLevel();
    // 75 x basketId + 75, held within int's range.
    static int GetBasketPrice(int basketId);

    Baskets& BasketItemModels() { return _basketItemModels; }
    std::vector<GoalFruitData>& _currentFruitMergeCounts();
    std::vector<GoalFruitData>& _goalFruitCounts();

  private:
    engine::Task<void> Complete(std::shared_ptr<BasketItemModel> model);
    void PlayParticle(engine::Vector3 pos);

    qv::drux::framework::spawner::SpawnFunction<engine::GameObject, BasketItemModel, BasketItem>
        _basketItemSpawner;
    BasketContainer* _basketContainer = nullptr;
    std::unique_ptr<BasketItemPooling> _basketItemPooling;
    int _basketCount = 0;
    float _basketWidth = 1.75f;
    Baskets _basketItemModels;
    BoardCreator* _boardCreator = nullptr;
    BoardController* _boardController = nullptr;
    engine::IPublisher<GoalFruitChangedEvent>* _goalFruitChangedEventPublisher = nullptr;
    engine::IPublisher<BasketReadyEvent>* _basketReadyEventPublisher = nullptr;
    engine::IPublisher<FeelingEvent>* _feelingEventPublisher = nullptr;
    GameModel* _gameModel = nullptr;
    ParticleContainer* _particleContainer = nullptr;
    engine::IAnalytics* _analytics = nullptr;
    engine::TweenManager* _tweens = nullptr;
    std::vector<GoalFruitData> noGoals_;
};

}  // namespace game
