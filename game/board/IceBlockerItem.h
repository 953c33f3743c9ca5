#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/board/BaseBlockerItem.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Ice shows one picture per remaining hit point instead of layers.
class IceBlockerItem : public BaseBlockerItem {
  public:
    std::vector<engine::Sprite> _iceSprites;  // by remaining hit points
    engine::SpriteRenderer* _spriteRenderer = nullptr;

    engine::Task<void> DamageAnimation() override;
};

}  // namespace game
