#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The root of a set of drawables drawn together: those on its object and below it. A screen
// group is drawn after the world, lower sorting orders first; a world group is sorted with the
// world's renderers by its sorting order and its object's depth. A group below another belongs
// to that one unless it overrides sorting: then it is drawn on its own, in the space of the top
// one. A disabled group hides every drawable it holds, those of groups below it too. The UI's
// canvases are draw groups.
class DrawGroup : public Component {
  public:
    virtual int SortingOrder() const = 0;
    virtual bool OverrideSorting() const = 0;
    // Drawn in the world pass, through the camera, rather than over the world.
    virtual bool InWorld() const = 0;
};

}  // namespace engine
