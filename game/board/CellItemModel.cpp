/*
 * Holds a cell's state and keeps it in step with the view that shows it. The animations are
 * coroutines on that view's tweens, and while they wait the view may be bound to another model, so
 * those that go on working after a wait first check that it is still theirs. TakeItemOf hands a
 * view from cell to cell, and ClearModel hides it and lets it go.
 */
#include "game/board/CellItemModel.h"

#include <optional>

#include "engine/async/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/board/CellItem.h"

namespace game {

namespace {

constexpr float kShrink = 0.1f;
constexpr float kGrow = 0.1f;
constexpr float kJumpPower = 0.5f;
constexpr float kJumpTime = 0.15f;

}  // namespace

// A handle can still resolve after its view was rebound to another model, so the view's own model
// is compared as well. Null means gone or no longer ours.
CellItem* CellItemModel::BoundView() const {
    CellItem* view = Item.Get();
    if (view == nullptr || view->ItemModel().get() != this) {
        return nullptr;
    }
    return view;
}

bool CellItemModel::StillShows(const engine::Handle<CellItem>& view) const {
    return view && BoundView() == view.Get();
}

// The sign of the value decides the lock: zero and up unlocks and shows the sprite, while a
// negative value locks the cell and leaves CellType as it was.
void CellItemModel::SetValues(int type, int value) {
    CellValue = value;
    if (value >= 0) {
        CellType = type;
        IsLock = false;
        if (CellItem* view = Item.Get()) {
            view->OpenModel(type, value);
        }
    } else {
        IsLock = true;
        IsEmpty = false;
    }
}

void CellItemModel::SetItem(CellItem* item) {
    Item = engine::Handle<CellItem>(item);
    if (item != nullptr) {
        // Links the view back to this cell, which BoundView relies on; the model must already be
        // owned by a shared_ptr.
        item->SetItemModel(shared_from_this());
    }
    IsEmpty = false;
}

void CellItemModel::ClearModel() {
    if (CellItem* view = Item.Get()) {
        view->SetActive(false);
    }
    Item.Reset();
    BlockerItemModel.reset();
    IsEmpty = true;
    // A caller that needs the cell to stay busy has to set this again after clearing.
    IsRunnig = false;
    IsLock = false;
    CellType = -1;
    CellValue = -1;
}

void CellItemModel::TakeItemOf(CellItemModel& oldModel) {
    SetItem(oldModel.Item.Get());
    SetValues(oldModel.CellType, oldModel.CellValue);
    oldModel.Item.Reset();  // so that clearing it leaves the moved view shown
    // SetValues has derived the lock from the value's sign; the old cell's own flag replaces that
    // result.
    IsLock = oldModel.IsLock;
    BlockerItemModel = oldModel.BlockerItemModel;
    oldModel.ClearModel();
}

engine::Vector3 CellItemModel::GetPosition() const {
    // The address is (row, column), so (2, 5) lies at x 5, y 2.
    return {GridAddress.y, GridAddress.x, 0.0f};
}

void CellItemModel::SetCreatePosition() {
    if (CellItem* view = Item.Get()) {
        view->SetCreatePosition(GetPosition());
    }
}

engine::Task<void> CellItemModel::SetItemPosition(engine::Ease ease, bool isSpawn) {
    CellItem* view = Item.Get();
    if (view == nullptr) {
        co_return;
    }
    auto keep = view->shared_from_this();
    co_await view->SetPosition(GetPosition(), ease, isSpawn);
}

engine::Task<void> CellItemModel::SetItemPosition(engine::Ease ease, engine::Vector3 pos,
                                                  float duration) {
    CellItem* view = Item.Get();
    if (view == nullptr) {
        co_return;
    }
    auto keep = view->shared_from_this();
    co_await view->SetPosition(pos, ease, duration);
}

engine::Task<void> CellItemModel::Upgrade(int type, int value) {
    return ShrinkAndGrowAs(type, value, std::nullopt);
}

engine::Task<void> CellItemModel::SetItemTypeSwap(int type, float delay) {
    return ShrinkAndGrowAs(type, std::nullopt, delay);
}

// Without a value the current grade is kept, and without a delay the pause is skipped. If the view
// is lost during a wait, the new type and value are not applied.
engine::Task<void> CellItemModel::ShrinkAndGrowAs(int type, std::optional<int> value,
                                                  std::optional<float> delay) {
    CellItem* view = BoundView();
    if (view == nullptr) {
        co_return;
    }
    // Keeps the model alive across the waits below.
    auto self = shared_from_this();
    engine::Handle<CellItem> held(view);
    engine::GameObject& obj = view->gameObject();
    obj.SetActive(true);
    co_await view->Tweens()
        .Scale(obj, engine::Vector3::Zero(), kShrink)
        ->SetEase(engine::Ease::InBack);
    if (!StillShows(held)) {
        co_return;
    }
    if (delay) {
        co_await view->Scheduler().Delay(*delay);
        if (!StillShows(held)) {
            co_return;
        }
    }
    // Type, grade and sprite change only now, at scale zero, so the switch is not seen.
    obj.SetPosition(GetPosition());
    CellValue = value.value_or(CellValue);
    CellType = type;
    view->OpenModel(type, CellValue);
    co_await view->Tweens()
        .Scale(obj, engine::Vector3::One(), kGrow)
        ->SetEase(engine::Ease::OutBack);
}

engine::Task<void> CellItemModel::UpgradeChild(engine::Vector3 position, int type, int value) {
    CellItem* view = BoundView();
    if (view == nullptr) {
        co_return;
    }
    auto self = shared_from_this();
    engine::GameObject& obj = view->gameObject();
    obj.SetPosition(position);
    obj.SetActive(true);
    CellType = type;
    CellValue = value;
    // Not awaited: the 0.1 s growth runs alongside the 0.15 s jump, and the task ends with the
    // jump.
    view->Tweens().Scale(obj, engine::Vector3::One(), kGrow)->SetEase(engine::Ease::OutBack);
    view->OpenModel(type, value);
    co_await view->Tweens().Jump(obj, GetPosition(), kJumpPower, 1, kJumpTime);
}

engine::Task<void> CellItemModel::SetItemSortPosition(float delay) {
    CellItem* view = BoundView();
    if (view == nullptr) {
        co_return;
    }
    auto self = shared_from_this();
    engine::Handle<CellItem> held(view);
    engine::GameObject& obj = view->gameObject();
    co_await view->Tweens().Scale(obj, engine::Vector3::Zero(), kShrink);
    if (!StillShows(held)) {
        co_return;
    }
    co_await view->Scheduler().Delay(delay);
    if (!StillShows(held)) {
        co_return;
    }
    view->Tweens().Scale(obj, engine::Vector3::One(), kGrow);
    // The address is read after the waits, so a cell re-addressed meanwhile drops into its new
    // place, from one unit above.
    co_await view->SetPosition(GetPosition(), engine::Ease::Linear, true);
}

// The type argument is ignored, and unlike SetValues this locks the cell whatever the value's
// sign.
void CellItemModel::LockModel(int, int value) {
    CellValue = value;
    IsLock = true;
    IsEmpty = false;
}

engine::Vector2 CellItemModel::GetDownAddress() const {
    // Down is one row less: (3, 4) gives (2, 4), with no check that such a cell exists.
    return {GridAddress.x - 1.0f, GridAddress.y};
}

}  // namespace game
