/*
 * The damage animation is BoxBreak, awaited to its end.
 */
#include "game/board/BoxH2BlockerItem.h"

namespace game {

engine::Task<void> BoxH2BlockerItem::DamageAnimation() {
    co_await BoxBreak();
}

}  // namespace game
