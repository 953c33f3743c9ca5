/*
 * Swells the ice sprite, swaps its picture for the remaining health while it is largest, then
 * shrinks it back to unit scale.
 */
#include "game/board/IceBlockerItem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/ParticleContainer.h"

namespace game {

namespace {

constexpr float kGrow = 1.2f;
constexpr float kStepTime = 0.15f;

}  // namespace

engine::Task<void> IceBlockerItem::DamageAnimation() {
    // Held in the coroutine, this keeps the item alive across both waits.
    auto keep = shared_from_this();
    if (_spriteRenderer == nullptr) {
        co_return;
    }
    engine::Handle<engine::GameObject> sprite(_spriteRenderer->gameObject());
    co_await Tweens()
        .Scale(*sprite, engine::Vector3::One() * kGrow, kStepTime)
        ->SetEase(engine::Ease::Linear);
    // The sprite's object may be destroyed during the first wait, so the handle is checked before
    // the renderer is used again.
    if (!sprite) {
        co_return;
    }
    if (_itemModel && _itemModel->ParticleContainer != nullptr) {
        PlayParticle(&_itemModel->ParticleContainer->IcebreakParticle);
    }
    const int left = _itemModel ? _itemModel->Health : 0;
    // Health indexes the list directly: with three sprites, health 2 shows the last one, while 3
    // or a negative value keeps the current picture.
    if (left >= 0 && static_cast<std::size_t>(left) < _iceSprites.size()) {
        _spriteRenderer->SetSprite(_iceSprites[static_cast<std::size_t>(left)]);
    }
    co_await Tweens()
        .Scale(*sprite, engine::Vector3::One(), kStepTime)
        ->SetEase(engine::Ease::Linear);
}

}  // namespace game
