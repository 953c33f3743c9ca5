/*
 * Holds a graphic's rectangle, finds the canvas it belongs to, and tests points against it. The
 * canvas is looked up afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include <stdexcept>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Graphic::SetSize(Vector2 size) {
    // The negated comparisons refuse NaN as well as negative sizes; zero is allowed.
    if (!(size.x >= 0.0f) || !(size.y >= 0.0f)) {
        throw std::invalid_argument("Graphic: size must not be negative, got " +
                                    std::to_string(size.x) + " x " + std::to_string(size.y));
    }
    size_ = size;
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(gameObject());
}

bool Graphic::IsDrawn() const {
    const Canvas* canvas = GetCanvas();
    return IsActiveAndEnabled() && canvas != nullptr && canvas->IsShown();
}

bool Graphic::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const Canvas* canvas = GetCanvas();
    if (canvas == nullptr) {
        return false;
    }
    // On a screen-space canvas, screen and world positions are the same, so the point is used as
    // it is.
    Vector3 point{screenPoint.x, screenPoint.y, 0.0f};
    if (canvas->EffectiveRenderMode() == RenderMode::WorldSpace) {
        if (camera == nullptr) {
            return false;
        }
        point = camera->ScreenToWorldPoint(point);
    }
    // Collapsed to nothing (a popup scaled to 0), it covers no point; the inverse transform
    // would otherwise put every point on its centre.
    const Vector3 scale = gameObject().LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return false;
    }
    // Testing in local space lets the plain rectangle serve however the object is moved, rotated
    // or scaled.
    const Vector3 local = gameObject().InverseTransformPoint(point);
    return LocalRect().Contains({local.x, local.y});
}

void Graphic::Draw(Painter& painter) const {
    // Full transparency skips only the painting; ContainsScreenPoint does not look at the colour.
    if (color_.a > 0.0f) {
        painter.FillRect(LocalRect(), color_);
    }
}

}  // namespace engine::ui
