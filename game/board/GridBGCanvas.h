#pragma once

#include "engine/scene/Component.h"

namespace game {

// The board's background canvas, scaled and placed over the board at each level load.
class GridBGCanvas : public engine::Component {};

}  // namespace game
