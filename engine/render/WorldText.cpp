/*
 * Checks the text height when it is set and draws the string through the painter, skipping text
 * that would be invisible.
 */
#include "engine/render/WorldText.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

void WorldText::SetHeight(float height) {
    // Written as a negated comparison so that NaN fails too; infinity needs the second test.
    if (!(height > 0.0f) || !std::isfinite(height)) {
        throw std::invalid_argument("WorldText: height must be positive, got " +
                                    std::to_string(height));
    }
    height_ = height;
}

void WorldText::Draw(Painter& painter) const {
    if (text_.empty() || color_.a <= 0.0f) {
        return;
    }
    const TextStyle style{height_, bold_, TextAlignment::MiddleCenter};
    painter.DrawText(text_, style, Rect{}, color_);
}

}  // namespace engine
