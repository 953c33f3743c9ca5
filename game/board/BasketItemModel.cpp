/*
 * Keeps a basket's contents and passes movement on to its view through a handle that may be empty.
 * The size of CellItems drives the rest: it gives the next anchor, the free room and the moment
 * the basket is full. TakeModel adds a fruit, animates it and raises OnComplete, whose handler
 * later calls CompleteAnimation and then Dispose.
 */
#include "game/board/BasketItemModel.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/board/BasketItem.h"
#include "game/board/CellItem.h"
#include "game/board/CellItemModel.h"

namespace game {

namespace {

constexpr float kGrowTime = 0.3f;
constexpr float kSettleTime = 0.4f;
constexpr float kGrow = 1.2f;
constexpr float kCompleteDelay = 0.2f;
constexpr int kInBasketOrder = 1;

}  // namespace

void BasketItemModel::SetPosition(engine::Vector3 position) {
    if (BasketItem* view = Item.Get()) {
        view->SetPosition(position);
    }
}

engine::Task<bool> BasketItemModel::SetPositionAnimation(engine::Vector3 position) {
    BasketItem* view = Item.Get();
    if (view == nullptr) {
        co_return false;
    }
    auto self = shared_from_this();
    co_return co_await view->SetPositionAnimation(position);
}

void BasketItemModel::SetItem(BasketItem* basketItem) {
    Item = engine::Handle<BasketItem>(basketItem);
}

engine::Vector3 BasketItemModel::GetPosition() const {
    BasketItem* view = Item.Get();
    // Without a view the position falls back to the origin.
    return view != nullptr ? view->gameObject().Position() : engine::Vector3::Zero();
}

int BasketItemModel::AcceptableItemValue() const {
    BasketItem* view = Item.Get();
    const int slots = view != nullptr ? static_cast<int>(view->ItemPositions.size()) : 0;
    // With 3 anchors and 1 fruit this gives 2. A basket with no view has no slots, and the floor
    // keeps that case from going negative.
    return std::max(0, slots - static_cast<int>(CellItems.size()));
}

int BasketItemModel::GetParentIndex() const {
    return static_cast<int>(CellItems.size());
}

engine::GameObject* BasketItemModel::GetParent() const {
    BasketItem* view = Item.Get();
    const auto index = static_cast<std::size_t>(GetParentIndex());
    if (view == nullptr || index >= view->ItemPositions.size()) {
        return nullptr;
    }
    return view->ItemPositions[index].Get();
}

engine::Task<void> BasketItemModel::TakeModel(std::shared_ptr<CellItemModel> newCellItemModel) {
    CellItem* view = newCellItemModel->Item.Get();
    if (view == nullptr) {
        co_return;
    }
    auto self = shared_from_this();
    engine::Handle<CellItem> held(view);

    view->SetOrder(kInBasketOrder);
    BasketType = newCellItemModel->CellType;
    // The anchor has to be looked up before the push below, since the index is the current count:
    // with 1 fruit held, the new one gets anchor 1.
    if (engine::GameObject* anchor = GetParent()) {
        view->gameObject().SetParent(anchor, true);
    }
    // The slot is claimed before the first wait, so another fruit taken during the animation gets
    // the next anchor.
    CellItems.push_back(held);

    co_await view->Tweens()
        .Scale(view->gameObject(), engine::Vector3::One() * kGrow, kGrowTime)
        ->SetEase(engine::Ease::OutBack);
    // The fruit's view may have stopped showing this model during the wait; the check is repeated
    // after each one.
    if (!newCellItemModel->StillShows(held)) {
        co_return;
    }
    // Detached so that the move onto the anchor runs alongside the shrink below, both over 0.4 s.
    engine::Detach(newCellItemModel->SetItemPosition(engine::Ease::InBack, engine::Vector3::Zero(),
                                                     kSettleTime));
    co_await view->Tweens()
        .Scale(view->gameObject(), engine::Vector3::One(), kSettleTime)
        ->SetEase(engine::Ease::InBack);
    if (!newCellItemModel->StillShows(held)) {
        co_return;
    }
    BasketItem* basket = Item.Get();
    // Fruit still animating counts too, so several fruits may find the basket full and each raise
    // OnComplete. The last one taken raises it about 0.9 s after it was taken (0.3 + 0.4 + 0.2).
    if (basket != nullptr && CellItems.size() >= basket->ItemPositions.size()) {
        co_await view->Scheduler().Delay(kCompleteDelay);
        if (!newCellItemModel->StillShows(held)) {
            co_return;
        }
        OnComplete.Invoke(*this);
    }
}

engine::Task<bool> BasketItemModel::CompleteAnimation() {
    BasketItem* view = Item.Get();
    if (view == nullptr) {
        co_return false;
    }
    auto self = shared_from_this();
    co_return co_await view->CompleteAnimation();
}

void BasketItemModel::Dispose() {
    // Fruit is taken off the anchors before the basket is hidden, so it does not stay a child of a
    // view that will serve again.
    for (const auto& handle : CellItems) {
        if (CellItem* fruit = handle.Get()) {
            fruit->gameObject().SetParent(nullptr, true);
            fruit->SetActive(false);
        }
    }
    CellItems.clear();
    if (BasketItem* view = Item.Get()) {
        view->SetActive(false);
    }
}

void BasketItemModel::Buy() {
    // The mood is set first because ReInitialize reads it; that call also clears IsLock through
    // the view.
    BasketMoodEnum = game::BasketMoodEnum::Buy;
    if (BasketItem* view = Item.Get()) {
        view->ReInitialize(shared_from_this());
    }
}

}  // namespace game
