#pragma once

#include "engine/core/Color.h"

namespace engine {

// What a renderer is drawn with: a main colour that tints everything the renderer draws
// (multiplied into its own colours, alpha included), white by default.
class Material {
  public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }

  private:
    Color color_ = Color::White();
};

}  // namespace engine
