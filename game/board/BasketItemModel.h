#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Multicast.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "framework/pool/ISpawnItemModel.h"
#include "game/state/GameEnums.h"

namespace engine {
class GameObject;
}

namespace game {

class BasketItem;
class CellItem;
class CellItemModel;

// A basket beside the board: its slot, the fruit kind it holds, its sale state and the fruit
// views in its slots. It completes (OnComplete) once its slots are full.
class BasketItemModel : public qv::drux::framework::spawner::ISpawnItemModel,
                        public std::enable_shared_from_this<BasketItemModel> {
  public:
    engine::Handle<BasketItem> Item;
    int BasketType = -1;  // the fruit kind held; -1 while empty
    bool IsLock = false;  // for sale
    std::vector<engine::Handle<CellItem>> CellItems;
    engine::Multicast<BasketItemModel&> OnComplete;
    game::BasketMoodEnum BasketMoodEnum = game::BasketMoodEnum::Buy;
    int Price = 0;

    int ID() const { return id_; }
    void SetID(int id) { id_ = id; }
    int ItemCount() const { return static_cast<int>(CellItems.size()); }

    void SetPosition(engine::Vector3 position);
    // The enter animation to that local position; false when the view went on the way.
    engine::Task<bool> SetPositionAnimation(engine::Vector3 position);
    void SetItem(BasketItem* basketItem);
    engine::Vector3 GetPosition() const;
    // Free slots: the view's slot anchors less the held fruit.
    int AcceptableItemValue() const;
    int GetParentIndex() const;
    // The next free slot's anchor (none without one).
    engine::GameObject* GetParent() const;
    // Takes a fruit into the next free slot at once, animates it in and, when the basket is
    // full at the end of the animation, completes 0.2 s later. Runs detached.
    engine::Task<void> TakeModel(std::shared_ptr<CellItemModel> newCellItemModel);
    // The leave animation; false when the view went on the way.
    engine::Task<bool> CompleteAnimation();
    // Lets go of the held fruit views (they go back to the fruit pool) and hides the basket.
    void Dispose();
    // Owned and usable from now on.
    void Buy();

  private:
    int id_ = 0;
};

}  // namespace game
