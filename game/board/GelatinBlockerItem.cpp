/*
 * Plays gelatin damage in two awaited steps, so the layer break starts only once the base
 * animation has ended.
 */
#include "game/board/GelatinBlockerItem.h"

#include "game/board/BlockerItemModel.h"
#include "game/board/ParticleContainer.h"

namespace game {

namespace {

const engine::Template* Particle(const BaseBlockerItem& item) {
    const ParticleContainer* c = item.ItemModel() ? item.ItemModel()->ParticleContainer : nullptr;
    // The effect does not depend on health; without a model or container there is none.
    return c != nullptr ? &c->GelatinBreakParticle : nullptr;
}

}  // namespace

engine::Task<void> GelatinBlockerItem::DamageAnimation() {
    co_await BaseBlockerItem::DamageAnimation();
    co_await LayerBreak(&Particle);
}

}  // namespace game
