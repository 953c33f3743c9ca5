#pragma once

#include <memory>

#include "engine/broker/ISubscriber.h"
#include "framework/services/BaseSubscribable.h"
#include "game/board/BasketCreator.h"
#include "game/state/GameEvents.h"
#include "game/state/WrapperLevelData.h"

namespace game {

class BasketContainer;
class CellItemModel;

// Pours the board's top-grade fruit into baskets of their kind, or into empty usable ones.
class BasketController : public qv::drux::framework::BaseSubscribable {
  public:
    void Inject(engine::Resolver& resolver) override;
    void Subscriptions() override;

    void OnMaxLevelListEvent(const MaxLevelListEvent& maxLevelListEvent);
    // The listed basket of that kind with a free slot and the lowest ID, else the empty usable
    // one with the lowest ID; none when there is neither. A basket without slots never serves.
    std::shared_ptr<BasketItemModel> GetBasketItemModel(int type);
    // Moves a fruit off its board cell into a fresh cell model of its own.
    void CellItemTransfer(const std::shared_ptr<CellItemModel>& newModel,
                          const std::shared_ptr<CellItemModel>& oldModel);
    void LoadLevel(std::shared_ptr<WrapperLevelData> levelData);
    void DestroyLevel();

    BasketCreator::Baskets& _basketItemModels();

  private:
    BasketContainer* _basketContainer = nullptr;
    BasketCreator* _basketCreator = nullptr;
    engine::ISubscriber<MaxLevelListEvent>* _maxLevelListEvent = nullptr;
};

}  // namespace game
