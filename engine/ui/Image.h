#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class FillMethod {
    None,
    Horizontal,
    Vertical,
};

// Where a fill starts: the left or bottom edge, or the right or top edge.
enum class FillOrigin {
    Start,
    End,
};

// A graphic that shows a sprite stretched over its rectangle, tinted by its colour (without a
// sprite, the rectangle in its colour). With a fill method, only the part given by the fill
// amount is shown, growing from the fill origin; the sprite is cut, not squeezed.
class Image : public Graphic {
  public:
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Shows the whole sprite at its own aspect ratio, centred in the rectangle.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // The part of the local rectangle drawn, and the part of the sprite shown in it (in
    // fractions of the sprite from its lower left).
    Rect DrawnRect() const;
    Rect ShownPart() const;

    void Draw(Painter& painter) const override;

  private:
    Rect FittedRect() const;

    Sprite sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    FillOrigin fillOrigin_ = FillOrigin::Start;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine::ui
