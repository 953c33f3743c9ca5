/*
 * Shows a cell's content as a sprite and tweens it into place. One view can serve several models
 * in turn: ReInitialize binds it to the next and resets what the last use left behind, while
 * hiding it tells the OnCloseItem listeners. Inject has to run before a move, because the moves
 * use the tween manager it stores without a check.
 */
#include "game/board/CellItem.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Resolver.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/board/CellItemModel.h"

namespace game {

namespace {

constexpr float kMoveTime = 0.15f;
constexpr int kFirstPowerUp = 101;

}  // namespace

void CellItem::Inject(engine::Resolver& resolver) {
    tweens_ = &resolver.Resolve<engine::TweenManager>();
    scheduler_ = &resolver.Resolve<engine::Scheduler>();
}

engine::TweenManager& CellItem::Tweens() const {
    return *tweens_;
}

engine::Scheduler& CellItem::Scheduler() const {
    return *scheduler_;
}

void CellItem::SetItemModel(std::shared_ptr<CellItemModel> model) {
    _itemModel = std::move(model);
}

void CellItem::SetActive(bool isActive) {
    if (!isActive) {
        // Listeners run before the object is switched off, and again on each further
        // SetActive(false), even if it is already hidden.
        OnCloseItem.Invoke(*this);
    }
    gameObject().SetActive(isActive);
    CloseTutorial();
}

void CellItem::ReInitialize(std::shared_ptr<CellItemModel> itemModel) {
    // Tweens left from the previous use are stopped before the scale is reset, or they could go on
    // changing the reused object.
    if (tweens_ != nullptr) {
        tweens_->Kill(&gameObject());
    }
    CloseTutorial();
    _itemModel = itemModel;
    gameObject().SetLocalScale(engine::Vector3::One());
    SetActive(true);
    if (_renderer != nullptr) {
        _renderer->SetSortingOrder(0);
    }
    if (itemModel && itemModel->Parent != nullptr) {
        gameObject().SetParent(itemModel->Parent, true);
    }
    DestroyBlenderAnimation();
}

void CellItem::Dispose() {
    scene().Destroy(gameObject());
}

void CellItem::OpenModel(int type, int value) {
    if (_renderer == nullptr) {
        return;
    }
    // A kind or grade without a picture keeps the one shown.
    if (type >= 0 && type < 100) {
        const auto kind = static_cast<std::size_t>(type);
        if (kind < _fruitSpriteList.size() && value >= 1 &&
            static_cast<std::size_t>(value) <= _fruitSpriteList[kind].sprites.size()) {
            // Grades count from 1 and the list from 0, so grade 3 shows sprite 2.
            _renderer->SetSprite(
                _fruitSpriteList[kind].sprites[static_cast<std::size_t>(value - 1)]);
        }
    } else if (type > 100) {
        // Type 101 gives index 0 and 102 gives 1; type 100 falls into neither branch and changes
        // no sprite.
        const auto index = static_cast<std::size_t>(type - kFirstPowerUp);
        if (index < _blockerSpriteList.size()) {
            _renderer->SetSprite(_blockerSpriteList[index]);
        }
    }
    _renderer->gameObject().SetActive(true);
}

void CellItem::SetValue(int type, int value) {
    OpenModel(type, value);
}

void CellItem::SetCreatePosition(engine::Vector3 position) {
    gameObject().SetLocalPosition(position);
}

engine::Task<void> CellItem::SetPosition(engine::Vector3 position, engine::Ease ease,
                                         bool isSpawn) {
    // Holds the view until the tween ends, since the coroutine itself keeps only a raw this.
    auto keep = shared_from_this();
    if (isSpawn) {
        gameObject().SetLocalPosition(position + engine::Vector3(0.0f, 1.0f, 0.0f));
    }
    co_await tweens_->LocalMove(gameObject(), position, kMoveTime)->SetEase(ease);
}

engine::Task<void> CellItem::SetPosition(engine::Vector3 position, engine::Ease ease,
                                         float duration) {
    auto keep = shared_from_this();
    co_await tweens_->LocalMove(gameObject(), position, duration)->SetEase(ease);
}

void CellItem::SetOrder(int order) {
    if (_renderer != nullptr) {
        _renderer->SetSortingOrder(order);
    }
}

void CellItem::DestroyBlenderAnimation() {
    while (!_blenderObjList.empty()) {
        engine::Handle<engine::GameObject> first = _blenderObjList.front();
        _blenderObjList.erase(_blenderObjList.begin());
        // An object destroyed elsewhere yields null here, and its handle is simply dropped from
        // the list.
        if (engine::GameObject* obj = first.Get()) {
            scene().Destroy(*obj);
        }
    }
}

}  // namespace game
