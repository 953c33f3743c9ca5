#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite centred on its object, at the sprite's size times the object's lossy scale,
// turned by its world rotation and tinted by a colour. Without a sprite it draws nothing.
class SpriteRenderer : public Renderer {
  public:
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    void Draw(Painter& painter) const override;

  private:
    Sprite sprite_;
    Color color_ = Color::White();
};

}  // namespace engine
