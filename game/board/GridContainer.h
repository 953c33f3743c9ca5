#pragma once

#include "engine/scene/Component.h"

namespace game {

// Parents every fruit, blocker and background view; it stays at the world origin with unit
// scale, so a cell's local position under it is its world position.
class GridContainer : public engine::Component {};

}  // namespace game
