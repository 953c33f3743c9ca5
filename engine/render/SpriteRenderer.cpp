/*
 * Draws the sprite's picture centred on the local origin, relying on the caller to have set the
 * painter's placement.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter) const {
    if (!sprite_ || color_.a <= 0.0f) {
        return;
    }
    painter.DrawImage(*sprite_.Picture(), Rect::Centered({0.0f, 0.0f}, sprite_.Size()), color_);
}

}  // namespace engine
