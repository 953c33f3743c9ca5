#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace engine {

Image PngFile::Read(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        throw std::runtime_error("cannot read " + path + ": " + SDL_GetError());
    }
    Image out(rgba->w, rgba->h);
    std::uint8_t* dst = out.MutableData();
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(dst + static_cast<std::size_t>(y) * rgba->w * 4u,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4u);
    }
    SDL_FreeSurface(rgba);
    return out;
}

void PngFile::Write(const Image& image, const std::string& path) {
    if (image.Empty()) {
        throw std::runtime_error("cannot write " + path + ": the image is empty");
    }
    // SDL only reads the pixels; the cast does not let it change them.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Data()),
                                                        image.Width(), image.Height(), 32,
                                                        image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
    const int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
}

}  // namespace engine
