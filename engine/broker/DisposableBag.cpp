/*
 * Gathers handles in a builder and moves them into a bag that disposes them together.
 */
#include "engine/broker/DisposableBag.h"

namespace engine {

DisposableBagBuilder DisposableBag::CreateBuilder() {
    return DisposableBagBuilder();
}

void DisposableBag::Dispose() {
    std::vector<std::shared_ptr<IDisposable>> items;
    // Emptied before any item runs, so a repeated or nested Dispose finds nothing left to do.
    items.swap(items_);
    for (auto& item : items) {
        if (item) {
            item->Dispose();
        }
    }
}

void DisposableBagBuilder::Add(std::shared_ptr<IDisposable> item) {
    items_.push_back(std::move(item));
}

std::shared_ptr<IDisposable> DisposableBagBuilder::Build() {
    auto bag = std::make_shared<DisposableBag>(std::move(items_));
    items_.clear();
    return bag;
}

}  // namespace engine
