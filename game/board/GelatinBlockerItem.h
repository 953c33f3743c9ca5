/*
 * Declares a blocker that differs from its base only in its damage animation.
 */
#pragma once

#include "game/board/BaseBlockerItem.h"

namespace game {

class GelatinBlockerItem : public BaseBlockerItem {
  public:
    engine::Task<void> DamageAnimation() override;
};

}  // namespace game
