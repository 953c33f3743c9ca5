/*
 * Draws a panel picture whose corners keep their shape whatever the object's scale. FrameRect
 * turns that scale into a rectangle in local units, and Draw cuts rectangle and picture into
 * matching three by three parts. Lengths meant in world units are divided by the scale first,
 * since the rectangle is local.
 */
#include "app/scene/BoardFrameImage.h"

#include <algorithm>

#include "app/scene/BoardLayout.h"
#include "engine/scene/GameObject.h"

namespace app::scene {

engine::Rect BoardFrameImage::FrameRect() const {
    const engine::Vector3 scale = gameObject().LossyScale();
    // Guards the divisions below; Draw takes the empty rectangle as nothing to draw.
    if (scale.x <= 0.0f || scale.y <= 0.0f) {
        return {};
    }
    // The canvas's scale is the board's size times kGridCanvasScale.
    const float w = 1.0f / kGridCanvasScale + 2.0f * kBoardFrame / scale.x;
    // With nine rows scale.y is 1.35, so h is 6.67 + 0.30, or 9.4 world units: nine cells and 0.2
    // at both ends.
    const float h = 1.0f / kGridCanvasScale + 2.0f * kBoardFrame / scale.y;
    return engine::Rect::Centered({0.0f, 0.0f}, {w, h});
}

void BoardFrameImage::Draw(engine::Painter& painter) const {
    const engine::Sprite& sprite = GetSprite();
    const engine::Rect rect = FrameRect();
    if (!sprite || rect.width <= 0.0f || GetColor().a <= 0.0f) {
        return;
    }
    const engine::Image& picture = *sprite.Picture();
    const engine::Vector3 scale = gameObject().LossyScale();
    const float border = static_cast<float>(borderPixels_) / kPixelsPerUnit;
    // Capped at half the rectangle, so opposite borders meet instead of crossing.
    const float bx = std::min(border / scale.x, rect.width * 0.5f);
    const float by = std::min(border / scale.y, rect.height * 0.5f);
    const float fu = static_cast<float>(borderPixels_) / static_cast<float>(picture.Width());
    const float fv = static_cast<float>(borderPixels_) / static_cast<float>(picture.Height());
    const float xs[4] = {rect.x, rect.x + bx, rect.XMax() - bx, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + by, rect.YMax() - by, rect.YMax()};
    const float us[4] = {0.0f, fu, 1.0f - fu, 1.0f};
    const float vs[4] = {0.0f, fv, 1.0f - fv, 1.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const engine::Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (part.width <= 0.0f || part.height <= 0.0f) {
                continue;
            }
            painter.DrawImage(picture, part, GetColor(),
                              {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
        }
    }
}

}  // namespace app::scene
