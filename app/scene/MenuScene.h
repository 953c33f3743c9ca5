#pragma once

#include "app/scene/MenuSceneParts.h"

namespace engine {
class Scene;
}

namespace app::scene {

class MenuTemplates;

// Builds the menus' part of the scene: the menu root at the screen's origin, and beside it an
// inactive holder with one instance of each view template.
class MenuScene {
  public:
    static MenuSceneParts Build(engine::Scene& scene, const MenuTemplates& templates);
};

}  // namespace app::scene
