#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

// A component drawn as part of the draw group it lies under (see DrawGroup), in hierarchy
// order, later siblings on top; outside any group it is not drawn. The UI's graphics are
// drawables.
class Drawable : public Component {
  public:
    // Draws in the object's local space (the painter is placed there).
    virtual void Draw(Painter& painter) const = 0;
};

}  // namespace engine
