#include "game/board/BoxH1BlockerItem.h"

#include "game/board/BlockerItemModel.h"
#include "game/board/ParticleContainer.h"

namespace game {

namespace {

// The hit that leaves no hit point shows the final break.
const engine::Template* Particle(const BaseBlockerItem& item) {
    const ParticleContainer* c = item.ItemModel() ? item.ItemModel()->ParticleContainer : nullptr;
    if (c == nullptr) {
        return nullptr;
    }
    return item.Health() != 0 ? &c->BoxBreakParticle : &c->BoxFirstBreakParticle;
}

}  // namespace

engine::Task<void> BoxH1BlockerItem::DamageAnimation() {
    co_await BaseBlockerItem::DamageAnimation();
    co_await LayerBreak(&Particle);
}

}  // namespace game
