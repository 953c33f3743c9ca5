#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class Scene;
}

namespace engine::ui {

class Graphic;

// Finds the piece of UI a tap lands on: the topmost graphic, as drawn on the screen-space
// canvases (highest sorting order first, then later in the hierarchy first, a highlighted
// graphic just above its fade image), that takes taps and contains the point. World-space
// canvases take no taps.
class GraphicRaycaster {
  public:
    // `screenPoint` in logical pixels from the bottom left; nullptr when no such graphic.
    static const Graphic* TopmostAt(const Scene& scene, Vector2 screenPoint);
};

}  // namespace engine::ui
