#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

// Text set once into a picture, for captions drawn at start-up: white on clear in DejaVu Sans
// (or its bold face) at an em size of `pixelSize` pixels; lines split at '\n' and are centred.
// Tint it when drawing to colour it. A face that cannot be opened is said once on stderr and
// gives an empty picture, as does empty text.
class TextPicture {
  public:
    // Throws std::invalid_argument unless the size is positive.
    static Image Render(const std::string& utf8, int pixelSize, bool bold);
};

}  // namespace engine
