#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

// Reads and writes images as PNG files.
class PngFile {
  public:
    // Throws std::runtime_error naming the path when it cannot be read as a picture.
    static Image Read(const std::string& path);
    // Throws std::runtime_error naming the path when it cannot be written; every write and the
    // close are checked, and a file left short is removed.
    static void Write(const Image& image, const std::string& path);
};

}  // namespace engine
