#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Drawable;

// Takes its object out of its place in the drawing order: while it names a drawable, the
// object's renderers and drawables (and those of its descendants) are drawn right after that
// drawable instead. The tutorial's highlight is one.
class DrawAbove : public Component {
  public:
    // The drawable the object is drawn right after, or nullptr while it stays in its place.
    virtual const Drawable* Above() const = 0;
};

}  // namespace engine
