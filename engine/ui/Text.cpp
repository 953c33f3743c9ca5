/*
 * Validates the font size and skips drawing for empty or fully transparent text.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine::ui {

void Text::SetFontSize(float size) {
    // The negated comparison also catches NaN; infinity passes it, hence the second test.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        throw std::invalid_argument("Text: font size must be positive, got " +
                                    std::to_string(size));
    }
    style_.fontSize = size;
}

void Text::Draw(Painter& painter) const {
    if (!text_.empty() && GetColor().a > 0.0f) {
        painter.DrawText(text_, style_, LocalRect(), GetColor());
    }
}

}  // namespace engine::ui
