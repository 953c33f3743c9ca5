/*
 * Plain data pairing a blocker's kind with its hit points.
 */
#pragma once

#include "game/state/GameEnums.h"

namespace game {

struct BlockerObjectData {
    game::BlockerType BlockerType = game::BlockerType::BoxH4;
    int Health = 0;
};

}  // namespace game
