#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/render/TextStyle.h"

namespace engine {

// The textures a renderer draws with: pictures resampled to the size they are drawn at, and
// rasterised strings. Each is made once and kept while it is used; an image that changed is
// made again, and what has not been used for a while is let go at the end of a frame.
class TextureCache {
  public:
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextureCache(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The image at width x height pixels; nullptr when SDL cannot make it.
    SDL_Texture* Picture(const Image& image, int width, int height);
    // White text at an em size of `pixelSize`; lines are aligned as `alignment` says. An empty
    // label when the face is missing or the string empty.
    Label Text(const std::string& text, bool bold, int pixelSize, TextAlignment alignment);

    void EndFrame();
    std::size_t Size() const { return pictures_.size() + labels_.size(); }

    // Frames an unused texture is kept.
    static constexpr std::int64_t kKeepFrames = 120;

  private:
    struct PictureKey {
        std::uint64_t image;
        int width;
        int height;
        bool operator==(const PictureKey&) const = default;
    };
    struct PictureKeyHash {
        std::size_t operator()(const PictureKey& k) const {
            return std::hash<std::uint64_t>()(k.image) ^
                   (std::hash<int>()(k.width) * 31u + std::hash<int>()(k.height) * 1009u);
        }
    };
    struct PictureEntry {
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        std::int64_t lastUsed = 0;
    };
    struct LabelEntry {
        Label label;
        std::int64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::int64_t frame_ = 0;
    std::unordered_map<PictureKey, PictureEntry, PictureKeyHash> pictures_;
    std::unordered_map<std::string, LabelEntry> labels_;
};

}  // namespace engine
