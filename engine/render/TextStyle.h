#pragma once

namespace engine {

// Where text sits in its box.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How a string is set. The font size is the font's em size in the units of the space the text
// is drawn in (canvas units, or world units for a world text); a line is a little taller.
struct TextStyle {
    float fontSize = 32.0f;
    bool bold = false;
    TextAlignment alignment = TextAlignment::MiddleCenter;
};

}  // namespace engine
