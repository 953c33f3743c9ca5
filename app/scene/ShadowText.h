#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Text.h"

namespace app::scene {

// A text label drawn over a copy of itself in a shadow colour, a few units lower, so it reads
// on pictures of any brightness. A clear shadow draws the plain label.
class ShadowText : public engine::ui::Text {
  public:
    engine::Color ShadowColor() const { return shadowColor_; }
    void SetShadowColor(engine::Color color) { shadowColor_ = color; }
    engine::Vector2 ShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(engine::Vector2 offset) { shadowOffset_ = offset; }

    void Draw(engine::Painter& painter) const override;

  private:
    engine::Color shadowColor_ = engine::Color::Black().WithAlpha(0.35f);
    engine::Vector2 shadowOffset_{0.0f, -3.0f};
};

}  // namespace app::scene
