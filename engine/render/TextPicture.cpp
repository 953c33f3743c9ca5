/*
 * Renders a string with SDL_ttf, converts the result to RGBA bytes and copies it into an image.
 * Each call uses its own font library and frees both surfaces before returning.
 */
#include "engine/render/TextPicture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <stdexcept>

#include "engine/render/FontLibrary.h"

namespace engine {

Image TextPicture::Render(const std::string& utf8, int pixelSize, bool bold) {
    if (pixelSize <= 0) {
        throw std::invalid_argument("TextPicture: the size must be positive, got " +
                                    std::to_string(pixelSize));
    }
    if (utf8.empty()) {
        return Image();
    }
    FontLibrary fonts;
    TTF_Font* font = fonts.Get(bold, pixelSize);
    if (font == nullptr) {
        return Image();
    }
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = nullptr;
    // The plain call does not break lines, so text with a newline takes the wrapped one; a wrap
    // width of 0 breaks only at newlines.
    if (utf8.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        rendered = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, 0);
    } else {
        rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
    }
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine, so rows can
    // be copied as they are.
    SDL_Surface* rgba = rendered != nullptr
                            ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0)
                            : nullptr;
    // Freeing a null surface does nothing, so a failed rendering needs no branch of its own here.
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        return Image();
    }
    Image picture(rgba->w, rgba->h);
    std::uint8_t* dst = picture.MutableData();
    // Copied row by row because the surface's pitch may be larger than its width times four, while
    // the image's rows are packed.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(dst + static_cast<std::size_t>(y) * rgba->w * 4u,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4u);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace engine
