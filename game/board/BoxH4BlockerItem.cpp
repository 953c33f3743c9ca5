/*
 * The damage animation is BoxBreak, awaited to its end.
 */
#include "game/board/BoxH4BlockerItem.h"

namespace game {

engine::Task<void> BoxH4BlockerItem::DamageAnimation() {
    co_await BoxBreak();
}

}  // namespace game
