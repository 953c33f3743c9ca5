/*
 * Draws a sprite or a plain rectangle in two steps: the local rectangle is first fitted to the
 * sprite's aspect ratio, then cut by the fill. The sprite is cut by the same fraction, which keeps
 * its scale constant as the fill changes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    // Clamping would let NaN through, so it becomes an empty fill.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::FittedRect() const {
    Rect r = LocalRect();
    if (!preserveAspect_ || !sprite_ || r.width <= 0.0f || r.height <= 0.0f) {
        return r;
    }
    const float aspect = sprite_.Size().x / sprite_.Size().y;
    // The rectangle is wider than the sprite, so height limits the size. A square sprite in 200 x
    // 100 becomes 100 wide, moved in by 50.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * 0.5f;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * 0.5f;
        r.height = h;
    }
    return r;
}

Rect Image::DrawnRect() const {
    Rect r = FittedRect();
    const float f = fillMethod_ == FillMethod::None ? 1.0f : fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
        const float w = r.width * f;
        if (fillOrigin_ == FillOrigin::End) {
            // Moves the left edge so that the right edge stays put as the fill shrinks.
            r.x = r.XMax() - w;
        }
        r.width = w;
    } else if (fillMethod_ == FillMethod::Vertical) {
        const float h = r.height * f;
        if (fillOrigin_ == FillOrigin::End) {
            r.y = r.YMax() - h;
        }
        r.height = h;
    }
    return r;
}

// Must match the cut in DrawnRect. A horizontal fill of 0.25 from the end shows x from 0.75 to 1.
Rect Image::ShownPart() const {
    Rect part = Rect::Unit();
    if (fillMethod_ == FillMethod::Horizontal) {
        part.width = fillAmount_;
        if (fillOrigin_ == FillOrigin::End) {
            part.x = 1.0f - fillAmount_;
        }
    } else if (fillMethod_ == FillMethod::Vertical) {
        part.height = fillAmount_;
        if (fillOrigin_ == FillOrigin::End) {
            part.y = 1.0f - fillAmount_;
        }
    }
    return part;
}

void Image::Draw(Painter& painter) const {
    const Color color = GetColor();
    const Rect rect = DrawnRect();
    if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    if (sprite_) {
        painter.DrawImage(*sprite_.Picture(), rect, color, ShownPart());
    } else {
        painter.FillRect(rect, color);
    }
}

}  // namespace engine::ui
