#pragma once

#include <SDL.h>

#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"

namespace engine {

// A painter onto an SDL renderer's frame. The space being drawn (the world or a screen canvas)
// maps to frame pixels by a scale and an offset, y flipped: frame x = offsetX + x * scale,
// frame y = offsetY - y * scale (frame rows run down).
class SdlPainter : public Painter {
  public:
    struct Mapping {
        float scale = 1.0f;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
    };

    SdlPainter(SDL_Renderer* renderer, TextureCache& textures, Mapping mapping);

    const Placement& CurrentPlacement() const override { return placement_; }
    void SetPlacement(const Placement& placement) override { placement_ = placement; }

    void DrawImage(const Image& image, const Rect& rect, Color tint,
                   const Rect& source = Rect::Unit()) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawText(const std::string& text, const TextStyle& style, const Rect& box,
                  Color color) override;
    Vector2 MeasureText(const std::string& text, const TextStyle& style) override;

  private:
    // A local rectangle as it lands on the frame: whole pixels, turned about its centre.
    struct Target {
        SDL_Rect rect;
        double angle;
        SDL_RendererFlip flip;
        float width;
        float height;
    };

    bool Locate(const Rect& rect, Target& out) const;
    int TextPixelSize(const TextStyle& style) const;
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const Target& target, Color tint);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    Mapping mapping_;
    Placement placement_;
};

}  // namespace engine
