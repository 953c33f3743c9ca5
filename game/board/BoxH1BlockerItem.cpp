/*
 * The damage animation is BoxBreak, awaited to its end.
 */
#include "game/board/BoxH1BlockerItem.h"

namespace game {

engine::Task<void> BoxH1BlockerItem::DamageAnimation() {
    co_await BoxBreak();
}

}  // namespace game
