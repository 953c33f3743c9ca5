#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextStyle.h"

namespace engine {

// A line of text in the world, centred on its object: its height is the font size in world
// units, scaled by the object's lossy scale and turned by its world rotation.
class WorldText : public Renderer {
  public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float Height() const { return height_; }
    // Throws std::invalid_argument unless positive.
    void SetHeight(float height);

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }

    void Draw(Painter& painter) const override;

  private:
    std::string text_;
    float height_ = 0.5f;
    Color color_ = Color::White();
    bool bold_ = false;
};

}  // namespace engine
