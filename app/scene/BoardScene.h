#pragma once

#include "app/scene/BoardSceneParts.h"

namespace engine {
class Scene;
}

namespace app::scene {

class BoardTemplates;

// Builds the board's part of the scene: the main camera, the grid and basket containers, the
// particle container with its effects, the confetti camera, the grid-background canvas and the
// scene's inactive background tile. The level flow places the camera and sizes the canvas at
// each level load; what is set here fits a 9 x 10 board until then.
class BoardScene {
  public:
    static BoardSceneParts Build(engine::Scene& scene, const BoardTemplates& templates);
};

}  // namespace app::scene
