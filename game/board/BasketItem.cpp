/*
 * Shows a basket and moves it. ReInitialize ties view and model together and picks the look for
 * the model's sale state; each look goes through ShowMood, which also writes the lock back to the
 * model, so the model must be bound first. The two animations report whether the view outlived
 * them, and callers use that to decide whether to carry on.
 */
#include "game/board/BasketItem.h"

#include <string>

#include "engine/async/Scheduler.h"
#include "engine/di/Resolver.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Selectable.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/board/BasketItemModel.h"

namespace game {

namespace {

constexpr float kSlide = 10.0f;
constexpr float kDip = 1.0f;
constexpr float kSlideTime = 0.5f;
constexpr float kDipTime = 0.25f;

void Show(engine::GameObject* obj, bool shown) {
    if (obj != nullptr) {
        obj->SetActive(shown);
    }
}

}  // namespace

void BasketItem::Inject(engine::Resolver& resolver) {
    tweens_ = &resolver.Resolve<engine::TweenManager>();
    scheduler_ = &resolver.Resolve<engine::Scheduler>();
}

// The tutorial highlight is closed on showing as well as on hiding, even when the view is already
// destroyed.
void BasketItem::SetActive(bool isActive) {
    if (!IsDestroyed()) {
        gameObject().SetActive(isActive);
    }
    CloseTutorial();
}

void BasketItem::ReInitialize(std::shared_ptr<BasketItemModel> itemModel) {
    // Stored before the mood is applied, because ShowMood sets IsLock through it. A null model
    // just unbinds the view and leaves its look unchanged.
    _itemModel = itemModel;
    CloseTutorial();
    if (!itemModel) {
        return;
    }
    itemModel->Item = engine::Handle<BasketItem>(this);
    switch (itemModel->BasketMoodEnum) {
        case BasketMoodEnum::SellOn:
            BasketSellOnMood(itemModel->Price);
            break;
        case BasketMoodEnum::SellOff:
            BasketSellOffMood();
            break;
        case BasketMoodEnum::Buy:
            BasketBuyMood();
            break;
    }
}

void BasketItem::Dispose() {
    scene().logger().Log("BasketItem Dispose");
}

// SellOn can be tapped but is locked, SellOff is locked and cannot be tapped, and Buy is unlocked
// and needs no tap. Template parts that are not set are skipped.
void BasketItem::ShowMood(engine::GameObject* shown, bool tappable, bool locked) {
    for (engine::GameObject* look : {_sellOnObject, _sellOFFObject, _buyObject}) {
        Show(look, look == shown);
    }
    if (_boxCollider != nullptr) {
        _boxCollider->SetEnabled(tappable);
    }
    if (_selectableByFinger != nullptr) {
        _selectableByFinger->SetEnabled(tappable);
    }
    if (_itemModel) {
        _itemModel->IsLock = locked;
    }
}

void BasketItem::BasketSellOnMood(int price) {
    if (_priceText != nullptr) {
        _priceText->SetText(std::to_string(price));
    }
    ShowMood(_sellOnObject, true, true);
}

void BasketItem::BasketSellOffMood() {
    ShowMood(_sellOFFObject, false, true);
}

void BasketItem::BasketBuyMood() {
    ShowMood(_buyObject, false, false);
}

void BasketItem::SetPosition(engine::Vector3 localPosition) {
    gameObject().SetLocalPosition(localPosition);
}

engine::Task<bool> BasketItem::SetPositionAnimation(engine::Vector3 v) {
    auto keep = shared_from_this();
    // `keep` holds the object in memory across the waits, while the handle tells whether the view
    // still exists afterwards.
    engine::Handle<BasketItem> self(this);
    // For a target of (3.5, 0) it starts at (13.5, -1), slides to (3.5, -1) and then rises into
    // place.
    gameObject().SetLocalPosition(v + engine::Vector3(kSlide, -kDip, 0.0f));
    co_await tweens_->LocalMove(gameObject(), v + engine::Vector3(0.0f, -kDip, 0.0f), kSlideTime)
        ->SetEase(engine::Ease::Linear);
    if (!self) {
        co_return false;
    }
    co_await tweens_->LocalMove(gameObject(), v, kDipTime)->SetEase(engine::Ease::Linear);
    co_return static_cast<bool>(self);
}

engine::Task<bool> BasketItem::CompleteAnimation() {
    auto keep = shared_from_this();
    engine::Handle<BasketItem> self(this);
    // Both moves are relative, so the basket leaves from wherever it stands without knowing its
    // slot.
    co_await tweens_->LocalMoveBy(gameObject(), {0.0f, -kDip, 0.0f}, kDipTime)
        ->SetEase(engine::Ease::Linear);
    if (!self) {
        co_return false;
    }
    co_await tweens_->LocalMoveBy(gameObject(), {-kSlide, 0.0f, 0.0f}, kSlideTime)
        ->SetEase(engine::Ease::Linear);
    co_return static_cast<bool>(self);
}

}  // namespace game
