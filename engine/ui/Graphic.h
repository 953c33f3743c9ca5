#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/Rect.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;

// A visible piece of UI under a canvas: a rectangle of a size in canvas units, centred on its
// object (the pivot is the centre), with a colour. This base draws the rectangle filled with
// its colour; kinds of graphic override Draw. Graphics outside any canvas are not drawn.
class Graphic : public Drawable {
  public:
    Color GetColor() const { return color_; }
    virtual void SetColor(Color c) { color_ = c; }

    Vector2 Size() const { return size_; }
    // Throws std::invalid_argument for a negative size.
    void SetSize(Vector2 size);
    // The rectangle in the object's local space.
    Rect LocalRect() const { return Rect::Centered({0.0f, 0.0f}, size_); }

    Canvas* GetCanvas() const;
    // Enabled on an active object, under a canvas that is shown: the renderer draws it.
    bool IsDrawn() const;
    // Whether a screen point (logical pixels, origin bottom left) falls on the rectangle as
    // drawn; `camera` maps the screen for world-space canvases (without one they never hit).
    // Only the geometry counts, not whether it is drawn; a graphic scaled to zero covers nothing.
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;

    // Whether a tap on it stops there: a drawn graphic that takes taps on a screen canvas
    // consumes the taps that land on it (a see-through one too), so nothing beneath gets them.
    bool TakesTaps() const { return takesTaps_; }
    void SetTakesTaps(bool on) { takesTaps_ = on; }

    // Draws in the object's local space (the painter is placed there).
    void Draw(Painter& painter) const override;

  private:
    Color color_ = Color::White();
    Vector2 size_{100.0f, 100.0f};
    bool takesTaps_ = true;
};

}  // namespace engine::ui
