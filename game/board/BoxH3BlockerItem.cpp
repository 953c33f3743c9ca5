/*
 * The damage animation is BoxBreak, awaited to its end.
 */
#include "game/board/BoxH3BlockerItem.h"

namespace game {

engine::Task<void> BoxH3BlockerItem::DamageAnimation() {
    co_await BoxBreak();
}

}  // namespace game
