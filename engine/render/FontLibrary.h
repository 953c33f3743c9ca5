#pragma once

#include <SDL_ttf.h>

#include <string>

#include "engine/render/SdlContext.h"

namespace engine {

// The two text faces, DejaVu Sans and DejaVu Sans Bold, opened once and set to the size asked
// for. A face whose file cannot be opened is reported once on stderr and then draws nothing.
class FontLibrary {
  public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit FontLibrary(std::string regularPath = kRegularPath, std::string boldPath = kBoldPath);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face with its em size set to `pixelSize` pixels; nullptr when it cannot be opened.
    TTF_Font* Get(bool bold, int pixelSize);

  private:
    struct Face {
        std::string path;
        TTF_Font* font = nullptr;
        int size = 0;
        bool failed = false;
    };

    SdlContext sdl_;
    Face faces_[2];
};

}  // namespace engine
