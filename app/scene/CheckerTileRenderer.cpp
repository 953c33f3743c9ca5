/*
 * Draws a tile's light or dark sprite by its rounded position, the light one kept as the base
 * renderer's sprite and the dark one beside it.
 */
#include "app/scene/CheckerTileRenderer.h"

#include <cmath>
#include <utility>

namespace app::scene {

CheckerTileRenderer::CheckerTileRenderer(engine::Sprite light, engine::Sprite dark)
    : dark_(std::move(dark)) {
    SetSprite(std::move(light));
}

bool CheckerTileRenderer::IsDark(engine::Vector3 position) {
    const long sum = std::lround(position.x) + std::lround(position.y);
    // Comparing with 0 also covers negative sums: -1 % 2 is -1, still odd.
    return sum % 2 != 0;
}

void CheckerTileRenderer::Draw(engine::Painter& painter) const {
    const engine::Sprite& sprite = IsDark(gameObject().Position()) ? dark_ : GetSprite();
    if (!sprite || GetColor().a <= 0.0f) {
        return;
    }
    painter.DrawImage(*sprite.Picture(), engine::Rect::Centered({0.0f, 0.0f}, sprite.Size()),
                      GetColor());
}

}  // namespace app::scene
