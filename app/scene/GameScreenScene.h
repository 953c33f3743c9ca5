#pragma once

#include "app/scene/GameScreenSceneParts.h"

namespace engine {
class Scene;
}

namespace app::scene {

class GameScreenTemplates;

// Builds the game screen's part of the scene: an inactive holder with one instance of the
// screen's view (outside the menu root, which the menu manager empties) and the tutorial
// canvas, switched off until a step shows it. The menu root is the menus' (MenuScene).
class GameScreenScene {
  public:
    static GameScreenSceneParts Build(engine::Scene& scene, const GameScreenTemplates& templates);
};

}  // namespace app::scene
