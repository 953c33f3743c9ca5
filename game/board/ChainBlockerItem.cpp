/*
 * Plays the damage animation of a chain by handing the shared layer break a function that picks
 * the effect.
 */
#include "game/board/ChainBlockerItem.h"

#include "game/board/BlockerItemModel.h"
#include "game/board/ParticleContainer.h"

namespace game {

namespace {

const engine::Template* Particle(const BaseBlockerItem& item) {
    const ParticleContainer* c = item.ItemModel() ? item.ItemModel()->ParticleContainer : nullptr;
    if (c == nullptr) {
        return nullptr;
    }
    // Health 2 picks the first-break effect; any other value, such as 1, picks the plain break
    // effect.
    return item.Health() == 2 ? &c->ChainFirstBreakParticle : &c->ChainBreakParticle;
}

}  // namespace

engine::Task<void> ChainBlockerItem::DamageAnimation() {
    co_await LayerBreak(&Particle);
}

}  // namespace game
