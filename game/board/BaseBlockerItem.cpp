/*
 * Runs a blocker's view from its binding to a model through the hits it takes. ReInitialize
 * registers the view with the model and stretches the body over the model's cells. TakeDamage
 * lowers the hit points, waits for the overridable DamageAnimation and then raises the damaged or
 * the destroyed event. Inject has to run before anything that tweens, since it stores the tween
 * manager.
 */
#include "game/board/BaseBlockerItem.h"

#include <algorithm>
#include <limits>

#include "engine/di/Resolver.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/CellItemModel.h"
#include "game/board/ParticleContainer.h"

namespace game {

namespace {

constexpr float kMoveTime = 0.15f;
constexpr float kLayerGrow = 1.2f;
constexpr float kLayerTime = 0.2f;

// The result points into the model's container and is not owned by the caller; it is null without
// a model or container, which PlayParticle accepts.
const engine::Template* BoxParticle(const BaseBlockerItem& item) {
    const ParticleContainer* c = item.ItemModel() ? item.ItemModel()->ParticleContainer : nullptr;
    if (c == nullptr) {
        return nullptr;
    }
    return item.Health() != 0 ? &c->BoxBreakParticle : &c->BoxFirstBreakParticle;
}

}  // namespace

void BaseBlockerItem::Inject(engine::Resolver& resolver) {
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

engine::TweenManager& BaseBlockerItem::Tweens() const {
    return *tweens_;
}

// A null model unbinds the view: the tutorial is still closed, but nothing is registered or
// fitted.
void BaseBlockerItem::ReInitialize(std::shared_ptr<BlockerItemModel> itemModel) {
    _itemModel = itemModel;
    CloseTutorial();
    if (itemModel) {
        itemModel->RegisterItem(*this);
        FitToCells();
    }
}

void BaseBlockerItem::SetActive(bool isActive) {
    gameObject().SetActive(isActive);
}

engine::Task<void> BaseBlockerItem::TakeDamage(int damage) {
    // A local copy, so that BeginHit and EndHit reach the same model even if the view is bound to
    // another one during the animation.
    std::shared_ptr<BlockerItemModel> model = _itemModel;
    if (_health <= 0 || !model) {
        co_return;  // nothing left to hit
    }
    // Keeps this view alive while the coroutine is suspended.
    auto keep = shared_from_this();
    model->BeginHit();
    // Lowered before the first wait, so a hit that arrives during the animation sees the new
    // count: with 1 point left and damage 1, a second call finds 0 and returns.
    _health -= damage;
    model->Health = _health;
    co_await DamageAnimation();
    model->EndHit();
    if (_health <= 0) {
        // Damage may exceed what was left, as in 1 - 3 = -2; the view's count is back at 0 before
        // the destroyed event.
        _health = 0;
        co_await DestroyBlocker();
    } else {
        OnBlockerDamaged.Invoke(*this);
    }
}

engine::Task<void> BaseBlockerItem::DestroyBlocker() {
    OnBlockerDestroyed.Invoke(*this);
    co_return;
}

engine::Task<void> BaseBlockerItem::DamageAnimation() {
    co_return;
}

void BaseBlockerItem::SetCreatPosition(engine::Vector3 position) {
    gameObject().SetLocalPosition(position);
}

engine::Task<void> BaseBlockerItem::SetPosition(engine::Vector3 position, engine::Ease ease) {
    auto keep = shared_from_this();
    co_await tweens_->LocalMove(gameObject(), position, kMoveTime)->SetEase(ease);
}

engine::Task<void> BaseBlockerItem::BoxBreak() {
    co_await BaseBlockerItem::DamageAnimation();
    co_await LayerBreak(&BoxParticle);
}

engine::Task<void> BaseBlockerItem::LayerBreak(
    const engine::Template* (*choose)(const BaseBlockerItem&)) {
    auto keep = shared_from_this();
    engine::Handle<engine::GameObject> layer;
    if (!_blockLayers.empty()) {
        layer = _blockLayers.front();
        // Taken off the list before the tween, so an overlapping hit gets the next layer instead
        // of this one.
        _blockLayers.erase(_blockLayers.begin());
    }
    if (engine::GameObject* obj = layer.Get()) {
        co_await tweens_->Scale(*obj, engine::Vector3::One() * kLayerGrow, kLayerTime)
            ->SetEase(engine::Ease::OutBack);
    }
    PlayParticle(choose(*this));
    // The handle is looked up again because the object may have gone during the tween. Without a
    // layer the particle still plays.
    if (engine::GameObject* obj = layer.Get()) {
        scene().Destroy(*obj);
    }
}

void BaseBlockerItem::PlayParticle(const engine::Template* particle) {
    if (particle != nullptr && _itemModel && _itemModel->ParticleContainer != nullptr) {
        _itemModel->ParticleContainer->PlayParticle(gameObject().Position(), *particle);
    }
}

void BaseBlockerItem::FitToCells() {
    if (_body == nullptr || !_itemModel || _itemModel->CellItemModels.empty()) {
        return;
    }
    float minRow = std::numeric_limits<float>::max();
    float maxRow = std::numeric_limits<float>::lowest();
    float minCol = std::numeric_limits<float>::max();
    float maxCol = std::numeric_limits<float>::lowest();
    // GridAddress.x is the row and y the column, so rows end up as height and columns as width
    // below.
    for (const auto& cell : _itemModel->CellItemModels) {
        minRow = std::min(minRow, cell->GridAddress.x);
        maxRow = std::max(maxRow, cell->GridAddress.x);
        minCol = std::min(minCol, cell->GridAddress.y);
        maxCol = std::max(maxCol, cell->GridAddress.y);
    }
    // The body is drawn for one cell; stretch it over the blocker's span, centred on the view,
    // which sits at the cells' mean (the box's centre when the cells fill it).
    const engine::Vector2 mean = _itemModel->GetPos();
    // Both end cells count in full, hence the + 1: columns 2 to 3 give a width of 2.
    const engine::Vector2 span{maxCol - minCol + 1.0f, maxRow - minRow + 1.0f};
    _body->SetLocalScale({span.x, span.y, 1.0f});
    if (auto* collider = gameObject().GetComponent<engine::BoxCollider>()) {
        collider->SetSize(span);  // a tap anywhere on the blocker reaches it
    }
    // Moves the body from the cells' mean to the centre of their box. For cells (0,0), (0,1) and
    // (1,0) the centre is 1/2 and the mean 1/3 on both axes, so the shift is 1/6 each way.
    _body->SetLocalPosition(
        {(minCol + maxCol) * 0.5f - mean.y, (minRow + maxRow) * 0.5f - mean.x, 0.0f});
}

}  // namespace game
