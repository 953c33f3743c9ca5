#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "framework/pool/ISpawnItem.h"
#include "game/board/TutorialFocusItem.h"

namespace engine {
class BoxCollider;
class GameObject;
class Scheduler;
class Selectable;
class TweenManager;
class WorldText;
}  // namespace engine

namespace game {

class BasketItemModel;

// The pooled view of a basket: its slot anchors (their number is its capacity), the looks of
// its three sale states, the price label, the tap target and a tutorial highlight. The
// template sets the public fields.
class BasketItem : public engine::Component,
                   public engine::IInjectable,
                   public qv::drux::framework::spawner::ISpawnItem<BasketItemModel>,
                   public TutorialFocusItem {
  public:
    std::vector<engine::Handle<engine::GameObject>> ItemPositions;
    engine::BoxCollider* _boxCollider = nullptr;
    engine::GameObject* _sellOnObject = nullptr;
    engine::GameObject* _sellOFFObject = nullptr;
    engine::GameObject* _buyObject = nullptr;
    engine::WorldText* _priceText = nullptr;
    engine::Selectable* _selectableByFinger = nullptr;

    void Inject(engine::Resolver& resolver) override;

    std::shared_ptr<BasketItemModel> ItemModel() const override { return _itemModel; }
    void SetItemModel(std::shared_ptr<BasketItemModel> model) override { _itemModel = model; }
    void SetActive(bool isActive) override;
    // Binds view and model both ways and shows the model's sale state.
    void ReInitialize(std::shared_ptr<BasketItemModel> itemModel) override;
    // Logs "BasketItem Dispose" and does nothing else.
    void Dispose() override;

    void BasketSellOnMood(int price);
    void BasketSellOffMood();
    void BasketBuyMood();
    void SetPosition(engine::Vector3 localPosition);
    // Enters from the right and below: 0.5 s along, 0.25 s up. True when it ran to its end.
    engine::Task<bool> SetPositionAnimation(engine::Vector3 v);
    // Leaves down and to the left: 0.25 s down, 0.5 s along. True when it ran to its end.
    engine::Task<bool> CompleteAnimation();

    engine::TweenManager& Tweens() const { return *tweens_; }
    engine::Scheduler& Scheduler() const { return *scheduler_; }

  private:
    // Shows one of the three looks and sets whether a finger can buy and fruit may enter.
    void ShowMood(engine::GameObject* shown, bool tappable, bool locked);

    std::shared_ptr<BasketItemModel> _itemModel;
    engine::TweenManager* tweens_ = nullptr;
    engine::Scheduler* scheduler_ = nullptr;
};

}  // namespace game
