/*
 * Answers a max-level event by moving the listed cells' items into baskets. Each group looks up a
 * basket for its kind, fills its free slots and looks again until the group is empty or no basket
 * is found. The baskets are read from the creator at each lookup, so Inject must have run before
 * an event arrives.
 */
#include "game/board/BasketController.h"

#include <algorithm>
#include <deque>

#include "engine/di/Resolver.h"
#include "game/board/BasketContainer.h"
#include "game/board/CellItem.h"
#include "game/board/CellItemModel.h"

namespace game {

void BasketController::Inject(engine::Resolver& r) {
    BaseSubscribable::Inject(r);
    _basketContainer = &r.Resolve<BasketContainer>();
    _basketCreator = &r.Resolve<BasketCreator>();
    _maxLevelListEvent = &r.Resolve<engine::ISubscriber<MaxLevelListEvent>>();
}

void BasketController::Subscriptions() {
    // The handler captures this, so the controller must outlive the subscription.
    _maxLevelListEvent->Subscribe([this](const MaxLevelListEvent& e) { OnMaxLevelListEvent(e); });
}

BasketCreator::Baskets& BasketController::_basketItemModels() {
    return _basketCreator->BasketItemModels();
}

std::shared_ptr<BasketItemModel> BasketController::GetBasketItemModel(int type) {
    std::shared_ptr<BasketItemModel> best;
    auto consider = [&best](const std::shared_ptr<BasketItemModel>& b) {
        // Strictly lower, so the first one listed wins when IDs are equal.
        if (!best || b->ID() < best->ID()) {
            best = b;
        }
    };
    for (const auto& b : _basketItemModels()) {
        if (b->BasketType == type && b->AcceptableItemValue() > 0) {
            consider(b);
        }
    }
    if (best) {
        return best;
    }
    // Reached only when no basket of the kind has room; type -1 marks an empty basket, and here
    // locked ones are passed over.
    for (const auto& b : _basketItemModels()) {
        if (!b->IsLock && b->BasketType == -1 && b->AcceptableItemValue() > 0) {
            consider(b);
        }
    }
    return best;
}

void BasketController::CellItemTransfer(const std::shared_ptr<CellItemModel>& newModel,
                                        const std::shared_ptr<CellItemModel>& oldModel) {
    newModel->TakeItemOf(*oldModel);
}

void BasketController::OnMaxLevelListEvent(const MaxLevelListEvent& maxLevelListEvent) {
    for (const auto& [cells, kind] : maxLevelListEvent.MaxLevelList) {
        // A copy to drain, which leaves the event's own list untouched.
        std::deque<std::shared_ptr<CellItemModel>> left(cells.begin(), cells.end());
        while (!left.empty()) {
            std::shared_ptr<BasketItemModel> basket = GetBasketItemModel(kind);
            if (!basket) {
                break;  // the rest stay on the board until a basket is free
            }
            // At least 1, since the lookup returns only baskets with room, so the loop always
            // advances. With 5 cells and 3 free slots, 3 go in and the other 2 wait for the next
            // lookup.
            const int n = std::min(static_cast<int>(left.size()), basket->AcceptableItemValue());
            for (int i = 0; i < n; ++i) {
                std::shared_ptr<CellItemModel> cell = left.front();
                left.pop_front();
                auto fresh = std::make_shared<CellItemModel>();
                CellItemTransfer(fresh, cell);
                // Not awaited here, so the next lookup relies on TakeModel having counted the item
                // before it first suspends.
                engine::Detach(basket->TakeModel(fresh));
            }
        }
    }
}

void BasketController::LoadLevel(std::shared_ptr<WrapperLevelData>) {}

void BasketController::DestroyLevel() {}

}  // namespace game
