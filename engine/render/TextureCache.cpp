/*
 * Keeps textures of resized pictures and rendered text between frames, so that each is made again
 * only when its key, or a picture's revision, changes. Lookups stamp an entry with the current
 * frame number, and EndFrame destroys entries that have gone unused too long, then advances that
 * number. The cache owns the textures it returns: callers use them for drawing and do not destroy
 * them. It must be destroyed before its SDL renderer.
 */
#include "engine/render/TextureCache.h"

#include <vector>

namespace engine {

namespace {

SDL_Texture* Upload(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    if (tex == nullptr) {
        return nullptr;
    }
    // ARGB is what the software blitter blends fastest onto the frame.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(image.Width()) * image.Height());
    const std::uint8_t* p = image.Data();
    for (std::uint32_t& px : argb) {
        // Packs RGBA bytes into one number with alpha on top: 255, 128, 0, 64 becomes 0x40FF8000.
        px = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) |
             (std::uint32_t{p[1]} << 8) | std::uint32_t{p[2]};
        p += 4;
    }
    SDL_UpdateTexture(tex, nullptr, argb.data(), image.Width() * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Smooth edges when turned; unturned copies are pixel for pixel either way.
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

// Only the horizontal part matters here, since this sets how lines of unequal length line up
// within the label; the painter places the whole label in its box.
int WrapAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextureCache::~TextureCache() {
    for (auto& [key, e] : pictures_) {
        if (e.texture != nullptr) {
            SDL_DestroyTexture(e.texture);
        }
    }
    for (auto& [key, e] : labels_) {
        if (e.label.texture != nullptr) {
            SDL_DestroyTexture(e.label.texture);
        }
    }
}

// The size is part of the key, so one image shown at two sizes has two textures. A changed
// revision replaces the texture in place, and a failed upload leaves null, which the next call
// tries again.
SDL_Texture* TextureCache::Picture(const Image& image, int width, int height) {
    PictureEntry& e = pictures_[PictureKey{image.Id(), width, height}];
    e.lastUsed = frame_;
    if (e.texture != nullptr && e.revision == image.Revision()) {
        return e.texture;
    }
    if (e.texture != nullptr) {
        SDL_DestroyTexture(e.texture);
    }
    const bool sameSize = image.Width() == width && image.Height() == height;
    e.texture = Upload(renderer_, sameSize ? image : image.Resized(width, height));
    e.revision = image.Revision();
    return e.texture;
}

TextureCache::Label TextureCache::Text(const std::string& text, bool bold, int pixelSize,
                                       TextAlignment alignment) {
    if (text.empty()) {
        return {};
    }
    const bool multiline = text.find('\n') != std::string::npos;
    // Alignment makes no difference to a single line, so such labels use 0 and are shared by all
    // alignments.
    const int align = multiline ? WrapAlign(alignment) : 0;
    std::string key = text;
    // The zero byte keeps text and size apart: without it "a1" at 2 pixels and "a" at 12 would
    // both give "a12r0".
    key += '\0';
    key += std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(align);
    auto it = labels_.find(key);
    if (it != labels_.end()) {
        it->second.lastUsed = frame_;
        return it->second.label;
    }
    // The entry is made before the steps that can fail, so a label that cannot be rendered is
    // remembered and not tried again until the entry expires.
    LabelEntry& e = labels_[key];
    e.lastUsed = frame_;
    TTF_Font* font = fonts_.Get(bold, pixelSize);
    if (font == nullptr) {
        return {};
    }
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (multiline) {
        // The wrap alignment is a setting of the font, which may serve other labels, so it is set
        // before each wrapped rendering.
        TTF_SetFontWrappedAlign(font, align);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    }
    if (surface == nullptr) {
        return {};
    }
    e.label.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.label.width = surface->w;
    e.label.height = surface->h;
    SDL_FreeSurface(surface);
    if (e.label.texture != nullptr) {
        SDL_SetTextureBlendMode(e.label.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.label.texture, SDL_ScaleModeLinear);
    }
    return e.label;
}

void TextureCache::EndFrame() {
    // An entry last used in frame 10 survives until the end of frame 10 + kKeepFrames and is
    // dropped one frame later.
    const std::int64_t oldest = frame_ - kKeepFrames;
    std::erase_if(pictures_, [oldest](const auto& kv) {
        if (kv.second.lastUsed >= oldest) {
            return false;
        }
        if (kv.second.texture != nullptr) {
            // Erasing an entry does not free its texture, so that is done here first.
            SDL_DestroyTexture(kv.second.texture);
        }
        return true;
    });
    std::erase_if(labels_, [oldest](const auto& kv) {
        if (kv.second.lastUsed >= oldest) {
            return false;
        }
        if (kv.second.label.texture != nullptr) {
            SDL_DestroyTexture(kv.second.label.texture);
        }
        return true;
    });
    ++frame_;
}

}  // namespace engine
