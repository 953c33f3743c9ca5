#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "engine/render/SdlContext.h"
#include "engine/render/Sprite.h"

namespace engine {

// Pictures of emoji characters from the colour emoji font, each rasterised once and kept. When
// the font is missing (said once on stderr) or has no glyph for a string, a drawn stand-in is
// given instead: a disc in a colour of the string's own, with a white ring as a mark.
class PictureGlyphs {
  public:
    static constexpr const char* kDefaultFontPath =
        "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // The font is a bitmap font with a single strike, opened at this size.
    static constexpr int kFontSize = 109;
    static constexpr int kFallbackSize = 128;

    explicit PictureGlyphs(std::string fontPath = kDefaultFontPath);
    ~PictureGlyphs();
    PictureGlyphs(const PictureGlyphs&) = delete;
    PictureGlyphs& operator=(const PictureGlyphs&) = delete;

    bool HasFont() const;

    // The picture of `utf8` (one emoji, variation selectors allowed). Throws
    // std::invalid_argument for an empty string.
    std::shared_ptr<const Image> Picture(const std::string& utf8);
    // A sprite of it, `height` world units high and as wide as the picture's aspect makes it.
    Sprite GlyphSprite(const std::string& utf8, float height);
    // Whether the font draws it (false means the stand-in is shown).
    bool Provides(const std::string& utf8);

    // The stand-in picture for `utf8`.
    static Image Fallback(const std::string& utf8);

  private:
    std::shared_ptr<const Image> Rasterise(const std::string& utf8);

    struct Font;

    SdlContext sdl_;
    std::unique_ptr<Font> font_;
    std::map<std::string, std::shared_ptr<const Image>> cache_;
};

}  // namespace engine
