/*
 * Turns a UTF-8 string into a picture, from the font where possible and otherwise as a coloured
 * disc. Picture looks in the cache first and calls Rasterise on a miss; Rasterise asks Provides
 * whether the font covers the string, lets SDL_ttf render it and copies the pixels into an Image.
 * A missing font, a missing glyph or a failed rendering all lead to Fallback, so callers get a
 * picture either way. GlyphSprite wraps the same shared picture in a Sprite.
 */
#include "engine/render/PictureGlyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

constexpr char32_t kVariationSelector16 = 0xFE0F;

// Code points of a UTF-8 string; a broken sequence yields U+FFFD.
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The leading bits of the first byte give the length of the sequence; 0 marks a byte that
        // cannot start one.
        const int len = b < 0x80           ? 1
                        : (b >> 5) == 0x6  ? 2
                        : (b >> 4) == 0xE  ? 3
                        : (b >> 3) == 0x1E ? 4
                                           : 0;
        // Just one byte is skipped, so decoding picks up again at the next byte that can start a
        // character. A sequence cut off by the end of the string also lands here.
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte, and each following byte adds six
        // more. For F0 9F 98 80 the mask is 7 and the value grows from 0 to 1F, 7D8 and 1F600.
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// The string without emoji variation selectors, which the font has no glyph for.
std::string WithoutSelectors(const std::string& s) {
    static const std::string vs16 = "\xEF\xB8\x8F";
    std::string out = s;
    // The search resumes at the same index, because erasing moved the following text there;
    // selectors in a row are thus all found.
    for (std::size_t at = out.find(vs16); at != std::string::npos; at = out.find(vs16, at)) {
        out.erase(at, vs16.size());
    }
    return out;
}

}  // namespace

struct PictureGlyphs::Font {
    TTF_Font* font = nullptr;
    ~Font() {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
};

PictureGlyphs::PictureGlyphs(std::string fontPath) {
    TTF_Font* f = TTF_OpenFont(fontPath.c_str(), kFontSize);
    if (f == nullptr) {
        std::fprintf(stderr, "cannot open the picture font %s (%s); pictures are drawn as discs\n",
                     fontPath.c_str(), TTF_GetError());
        // font_ stays null, which is how the other methods know that there is no font.
        return;
    }
    font_ = std::make_unique<Font>();
    font_->font = f;
}

// Defined here because unique_ptr needs the complete Font type to delete it. font_ is declared
// after sdl_ and so is destroyed first, closing the font while sdl_ still exists.
PictureGlyphs::~PictureGlyphs() = default;

bool PictureGlyphs::HasFont() const {
    return font_ != nullptr;
}

bool PictureGlyphs::Provides(const std::string& utf8) {
    if (!font_) {
        return false;
    }
    const std::vector<char32_t> cps = CodePoints(utf8);
    // Stays false for an empty string or one made of selectors alone, which leave nothing to draw.
    bool any = false;
    for (char32_t cp : cps) {
        if (cp == kVariationSelector16) {
            continue;
        }
        // A single missing code point rejects the whole string, so a sequence is not drawn in
        // part.
        if (TTF_GlyphIsProvided32(font_->font, static_cast<Uint32>(cp)) == 0) {
            return false;
        }
        any = true;
    }
    return any;
}

std::shared_ptr<const Image> PictureGlyphs::Picture(const std::string& utf8) {
    if (utf8.empty()) {
        throw std::invalid_argument("PictureGlyphs: no character given");
    }
    auto it = cache_.find(utf8);
    if (it != cache_.end()) {
        return it->second;
    }
    std::shared_ptr<const Image> picture = Rasterise(utf8);
    cache_.emplace(utf8, picture);
    return picture;
}

Sprite PictureGlyphs::GlyphSprite(const std::string& utf8, float height) {
    std::shared_ptr<const Image> picture = Picture(utf8);
    // Worked out before the pointer is moved into the sprite. A picture of 136 x 128 at height 2
    // becomes 2.125 wide.
    const float aspect =
        static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
    return Sprite(utf8, std::move(picture), {height * aspect, height});
}

std::shared_ptr<const Image> PictureGlyphs::Rasterise(const std::string& utf8) {
    if (!Provides(utf8)) {
        return std::make_shared<const Image>(Fallback(utf8));
    }
    const std::string text = WithoutSelectors(utf8);
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font_->font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // RGBA32 means the byte order red, green, blue, alpha on any platform, which is the layout
    // Image stores.
    SDL_Surface* rgba = rendered != nullptr
                            ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0)
                            : nullptr;
    // Freed on both paths; SDL accepts null here.
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        return std::make_shared<const Image>(Fallback(utf8));
    }
    auto picture = std::make_shared<Image>(rgba->w, rgba->h);
    std::uint8_t* dst = picture->MutableData();
    // Copied row by row because a surface row may be padded (pitch larger than width x 4), while
    // Image rows follow each other without gaps.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(dst + static_cast<std::size_t>(y) * rgba->w * 4u,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4u);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

Image PictureGlyphs::Fallback(const std::string& utf8) {
    // A hue of the string's own, so different pictures stay apart.
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char ch : utf8) {
        h = (h ^ ch) * 16777619u;
    }
    // Hue runs from 0 to just under 6, one unit for each sixth of the colour wheel. A remainder of
    // 90 gives hue 1.5, x 0.5 and sector 1, so the colour is (0.575, 0.9, 0.25).
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
    const int sector = static_cast<int>(hue);
    const float rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    const float* c = rgb[sector % 6];
    // Channels stay between 0.25 and 0.9, which keeps the disc off black and lets the white ring
    // stand out.
    const Color color{0.25f + 0.65f * c[0], 0.25f + 0.65f * c[1], 0.25f + 0.65f * c[2]};

    const float size = static_cast<float>(kFallbackSize);
    Image img(kFallbackSize, kFallbackSize);
    img.FillCircle(size * 0.5f, size * 0.5f, size * 0.46f, color);
    img.FillRing(size * 0.5f, size * 0.5f, size * 0.3f, size * 0.07f, Color::White());
    return img;
}

}  // namespace engine
