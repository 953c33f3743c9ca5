/*
 * Links a blocker's view to the board cells beneath it. RegisterItem binds the two and locks the
 * cells, so the cell list has to be filled beforehand. Damage is passed to the view, whose
 * destroyed event comes back to BlockerDestroyed and is raised again with the cells for the board
 * to handle. BeginHit and EndHit must be called in pairs to keep the cells' busy flags right.
 */
#include "game/board/BlockerItemModel.h"

#include <cstdio>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/board/BaseBlockerItem.h"
#include "game/board/CellItemModel.h"

namespace game {

namespace {

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

void BlockerItemModel::RegisterItem(BaseBlockerItem& baseBlockerItem) {
    Item = engine::Handle<BaseBlockerItem>(&baseBlockerItem);
    Health = baseBlockerItem._health;
    baseBlockerItem.OnBlockerDestroyed +=
        engine::Delegate<BaseBlockerItem&>::Of(this, &BlockerItemModel::BlockerDestroyed);
    // Placement uses the mean of the covered cells; with none listed the view would land at the
    // origin.
    SetItemStartPosition();
    for (const auto& cell : CellItemModels) {
        // Each cell points back to this blocker, so a hit on any covered cell can reach it.
        cell->BlockerItemModel = shared_from_this();
        cell->IsLock = true;
        cell->IsEmpty = false;
    }
}

engine::Task<void> BlockerItemModel::TakeDamage(int damage) {
    if (Health <= 0) {
        co_return;
    }
    BaseBlockerItem* view = Item.Get();
    if (view == nullptr) {
        co_return;
    }
    // Model and view are both held, since either could lose its last other owner while the hit
    // plays.
    auto self = shared_from_this();
    auto keep = view->shared_from_this();
    co_await view->TakeDamage(damage);
}

engine::Vector2 BlockerItemModel::GetPos() const {
    if (CellItemModels.empty()) {
        return {};
    }
    float rows = 0.0f;
    float columns = 0.0f;
    for (const auto& cell : CellItemModels) {
        rows += cell->GridAddress.x;
        columns += cell->GridAddress.y;
    }
    const float n = static_cast<float>(CellItemModels.size());
    // Cells (2, 3), (2, 4), (3, 3) and (3, 4) give (2.5, 3.5), the middle of the block.
    return {rows / n, columns / n};
}

engine::Vector3 BlockerItemModel::ViewPosition() const {
    const engine::Vector2 mean = GetPos();
    // Addresses are (row, column) but the scene wants x across and y up, so the two swap: (2.5,
    // 3.5) becomes (3.5, 2.5, 0).
    return {mean.y, mean.x, 0.0f};
}

engine::Task<void> BlockerItemModel::SetItemPosition(engine::Ease ease) {
    BaseBlockerItem* view = Item.Get();
    if (view == nullptr) {
        co_return;
    }
    auto self = shared_from_this();
    auto keep = view->shared_from_this();
    const engine::Vector2 mean = GetPos();
    view->scene().logger().Log("BlockerItemModel.SetItemPosition: " + view->gameObject().Name() +
                               " position (" + Number(mean.x) + ", " + Number(mean.y) + ")");
    co_await view->SetPosition(ViewPosition(), ease);
}

void BlockerItemModel::SetItemStartPosition() {
    if (BaseBlockerItem* view = Item.Get()) {
        view->SetCreatPosition(ViewPosition());
    }
}

void BlockerItemModel::SetIsRuning(bool IsRunnig) {
    for (const auto& cell : CellItemModels) {
        cell->IsRunnig = IsRunnig;
    }
}

void BlockerItemModel::BeginHit() {
    ++runningHits_;
    SetIsRuning(true);
}

void BlockerItemModel::EndHit() {
    if (runningHits_ > 0) {
        --runningHits_;
    }
    // With two hits running, the first to end leaves the count at 1 and the cells busy; the second
    // frees them.
    if (runningHits_ == 0) {
        SetIsRuning(false);
    }
}

void BlockerItemModel::BlockerDestroyed(BaseBlockerItem& obj) {
    // Listeners may drop the last reference to this model, so it is held until the event has been
    // raised.
    auto self = shared_from_this();
    obj.OnBlockerDestroyed -=
        engine::Delegate<BaseBlockerItem&>::Of(this, &BlockerItemModel::BlockerDestroyed);
    obj.SetActive(false);
    OnBlockerDestroyed.Invoke(*this, CellItemModels);
}

}  // namespace game
