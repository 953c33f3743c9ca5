#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Image.h"
#include "engine/render/Rect.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Where a local drawing space lies in the space being drawn (the world, or a screen canvas):
// its origin, its scale and its rotation in degrees, counter-clockwise.
struct Placement {
    Vector3 position;
    Vector2 scale{1.0f, 1.0f};
    float rotation = 0.0f;

    // The space of a scene object: its world position, lossy scale and world rotation.
    static Placement Of(const GameObject& obj) {
        const Vector3 s = obj.LossyScale();
        return {obj.Position(), {s.x, s.y}, obj.Rotation()};
    }
};

// What drawables draw with. Shapes are given in a local space (x right, y up) that the painter
// maps to frame pixels through the current placement; it starts as the space of the object
// being drawn. Shapes with a zero or negative area are skipped; a negative scale mirrors.
class Painter {
  public:
    virtual ~Painter() = default;

    virtual const Placement& CurrentPlacement() const = 0;
    virtual void SetPlacement(const Placement& placement) = 0;

    // `source` is the part of the image shown, in fractions of its size from the lower left.
    virtual void DrawImage(const Image& image, const Rect& rect, Color tint,
                           const Rect& source = Rect::Unit()) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    // Lines split at '\n'; placed in `box` by the style's alignment (a box of zero size is a
    // point the text is aligned to).
    virtual void DrawText(const std::string& text, const TextStyle& style, const Rect& box,
                          Color color) = 0;
    // The size the text takes in local units.
    virtual Vector2 MeasureText(const std::string& text, const TextStyle& style) = 0;
};

}  // namespace engine
