#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace game {

// The sprites of one fruit kind, by grade - 1.
struct SpriteListClass {
    std::vector<engine::Sprite> sprites;
};

}  // namespace game
