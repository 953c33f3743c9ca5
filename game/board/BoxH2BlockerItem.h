/*
 * A blocker item that overrides only the base's damage animation.
 */
#pragma once

#include "game/board/BaseBlockerItem.h"

namespace game {

class BoxH2BlockerItem : public BaseBlockerItem {
  public:
    engine::Task<void> DamageAnimation() override;
};

}  // namespace game
