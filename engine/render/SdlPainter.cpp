/*
 * Turns rectangles, images and text given in an object's local space into SDL draw calls. Locate
 * applies the current placement and then the mapping to the frame, and the drawing methods return
 * early when it reports nothing drawable. Pictures and labels come from the texture cache already
 * at about the size they are shown at, and Copy puts them on the frame. The placement must be set
 * before drawing or measuring, since both depend on its scale.
 */
#include "engine/render/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Larger than any frame needs; keeps a wild scale from asking for a huge texture.
constexpr float kMaxPixels = 4096.0f;

// Built once on the first call, so the cache, which keys pictures by image Id, can reuse its
// textures for later turned fills.
const Image& White() {
    static const Image white(4, 4, Color::White());
    return white;
}

// Whole turns count as unturned too: 720 and -360 both leave a remainder of 0.
bool Unturned(float degrees) {
    return std::fmod(std::abs(degrees), 360.0f) < 1e-4f;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, TextureCache& textures, Mapping mapping)
    : renderer_(renderer), textures_(textures), mapping_(mapping) {}

// Scales the rectangle's centre, turns it, moves it by the placement and maps it to the frame.
// With mapping scale 2, offsets (0, 1920), position (100, 200) and no turn, a 50 x 30 rectangle
// centred on (10, 20) gets its centre at (220, 1480) and becomes 100 x 60 pixels with its top left
// at (170, 1450). When it returns false, the rest of `out` is not filled in.
bool SdlPainter::Locate(const Rect& rect, Target& out) const {
    const Placement& p = placement_;
    const Vector2 c = rect.Center();
    const float lx = c.x * p.scale.x;
    const float ly = c.y * p.scale.y;
    float wx = lx;
    float wy = ly;
    if (!Unturned(p.rotation)) {
        const float rad = p.rotation * std::numbers::pi_v<float> / 180.0f;
        wx = lx * std::cos(rad) - ly * std::sin(rad);
        wy = lx * std::sin(rad) + ly * std::cos(rad);
    }
    const float cx = mapping_.offsetX + (p.position.x + wx) * mapping_.scale;
    const float cy = mapping_.offsetY - (p.position.y + wy) * mapping_.scale;
    // Sizes are taken without sign; a negative scale or size is turned into a flip further down.
    out.width = std::abs(rect.width * p.scale.x) * mapping_.scale;
    out.height = std::abs(rect.height * p.scale.y) * mapping_.scale;
    // The negated comparisons also catch NaN, which fails every ordering test. Anything that
    // passes is at least half a pixel, so it rounds to at least one.
    if (!(out.width >= 0.5f) || !(out.height >= 0.5f) || out.width > kMaxPixels ||
        out.height > kMaxPixels || !std::isfinite(cx) || !std::isfinite(cy)) {
        return false;
    }
    const int w = static_cast<int>(std::lround(out.width));
    const int h = static_cast<int>(std::lround(out.height));
    out.rect = {static_cast<int>(std::floor(cx - static_cast<float>(w) * 0.5f + 0.5f)),
                static_cast<int>(std::floor(cy - static_cast<float>(h) * 0.5f + 0.5f)), w, h};
    // Counter-clockwise in a y-up space is clockwise on the frame, which is how SDL turns.
    out.angle = Unturned(p.rotation) ? 0.0 : -static_cast<double>(p.rotation);
    int flip = SDL_FLIP_NONE;
    if (rect.width * p.scale.x < 0.0f) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (rect.height * p.scale.y < 0.0f) {
        flip |= SDL_FLIP_VERTICAL;
    }
    out.flip = static_cast<SDL_RendererFlip>(flip);
    return true;
}

// Colour and alpha modulation stay on a texture after a copy, and cached textures are shared
// between draws, so both are set again each time. The null centre makes SDL turn the copy about
// the middle of the target rectangle.
void SdlPainter::Copy(SDL_Texture* texture, const SDL_Rect* source, const Target& target,
                      Color tint) {
    if (texture == nullptr) {
        return;
    }
    SDL_SetTextureColorMod(texture, Color::ToByte(tint.r), Color::ToByte(tint.g),
                           Color::ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture, Color::ToByte(tint.a));
    SDL_RenderCopyEx(renderer_, texture, source, &target.rect, target.angle, nullptr, target.flip);
}

void SdlPainter::DrawImage(const Image& image, const Rect& rect, Color tint, const Rect& source) {
    Target t;
    // The source size is checked here because it is divided by below; testing Locate last skips
    // its work for images that would not show.
    if (image.Empty() || tint.a <= 0.0f || source.width <= 0.0f || source.height <= 0.0f ||
        !Locate(rect, t)) {
        return;
    }
    // The whole picture is resampled to the size it is shown at and the shown part cut out.
    const float fullW = std::min(t.width / source.width, kMaxPixels);
    // Showing the top right quarter, source (0.5, 0.5, 0.5, 0.5), on a 100 x 50 target asks for a
    // 200 x 100 texture and cuts out 100 x 50 pixels from (100, 0).
    const float fullH = std::min(t.height / source.height, kMaxPixels);
    const int texW = std::max(1, static_cast<int>(std::lround(fullW)));
    const int texH = std::max(1, static_cast<int>(std::lround(fullH)));
    SDL_Texture* texture = textures_.Picture(image, texW, texH);
    const bool whole = source == Rect::Unit();
    SDL_Rect src{};
    if (!whole) {
        src.x = static_cast<int>(std::lround(source.x * static_cast<float>(texW)));
        // Source rectangles run y up but texture rows run down, so the cut starts from the
        // source's upper edge.
        src.y = static_cast<int>(std::lround((1.0f - source.YMax()) * static_cast<float>(texH)));
        src.w = std::max(1, static_cast<int>(std::lround(source.width * static_cast<float>(texW))));
        src.h =
            std::max(1, static_cast<int>(std::lround(source.height * static_cast<float>(texH))));
    }
    Copy(texture, whole ? nullptr : &src, t, tint);
}

void SdlPainter::FillRect(const Rect& rect, Color color) {
    Target t;
    if (color.a <= 0.0f || !Locate(rect, t)) {
        return;
    }
    // SDL_RenderFillRect cannot turn a rectangle, so turned ones are drawn as a tinted white
    // image. The exact comparison works because Locate sets the angle to exactly 0 for unturned
    // placements.
    if (t.angle != 0.0) {
        DrawImage(White(), rect, color);
        return;
    }
    // An opaque fill can overwrite the pixels, so blending is switched on only for partly
    // transparent colours.
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Color::ToByte(color.r), Color::ToByte(color.g),
                           Color::ToByte(color.b), Color::ToByte(color.a));
    SDL_RenderFillRect(renderer_, &t.rect);
}

// Only the vertical scale counts: size 32 at placement scale 1 and mapping scale 2 gives 64
// pixels. A result of 0 means too small to set, which also covers NaN; sizes above 1024 are
// capped.
int SdlPainter::TextPixelSize(const TextStyle& style) const {
    const float px = style.fontSize * std::abs(placement_.scale.y) * mapping_.scale;
    if (!(px >= 1.0f)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::min(px, 1024.0f)));
}

// Takes the label's pixel size and divides it by the scales to get back to local units: 120 x 40
// pixels at a total scale of 2 measure 60 x 20. The label stays in the cache, so drawing the same
// text next does not render it again.
Vector2 SdlPainter::MeasureText(const std::string& text, const TextStyle& style) {
    const int px = TextPixelSize(style);
    if (px == 0) {
        return {};
    }
    const TextureCache::Label label = textures_.Text(text, style.bold, px, style.alignment);
    const float sx = std::abs(placement_.scale.x) * mapping_.scale;
    const float sy = std::abs(placement_.scale.y) * mapping_.scale;
    if (sx <= 0.0f || sy <= 0.0f) {
        return {};
    }
    return {static_cast<float>(label.width) / sx, static_cast<float>(label.height) / sy};
}

void SdlPainter::DrawText(const std::string& text, const TextStyle& style, const Rect& box,
                          Color color) {
    const int px = TextPixelSize(style);
    if (text.empty() || color.a <= 0.0f || px == 0) {
        return;
    }
    const TextureCache::Label label = textures_.Text(text, style.bold, px, style.alignment);
    if (label.texture == nullptr) {
        return;
    }
    // Left and lower alignments keep the box's own corner; the others shift by the measured size.
    // A 60 x 20 text centred in a 200 x 100 box at the origin starts at (70, 40).
    const Vector2 size = MeasureText(text, style);
    float x = box.x;
    float y = box.y;
    switch (style.alignment) {
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            x = box.Center().x - size.x * 0.5f;
            break;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            x = box.XMax() - size.x;
            break;
        default:
            break;
    }
    switch (style.alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            y = box.YMax() - size.y;
            break;
        case TextAlignment::MiddleLeft:
        case TextAlignment::MiddleCenter:
        case TextAlignment::MiddleRight:
            y = box.Center().y - size.y * 0.5f;
            break;
        default:
            break;
    }
    Target t;
    if (!Locate({x, y, size.x, size.y}, t)) {
        return;
    }
    // The label was set at the size it is shown at: copy it pixel for pixel.
    t.rect.w = label.width;
    t.rect.h = label.height;
    Copy(label.texture, nullptr, t, color);
}

}  // namespace engine
