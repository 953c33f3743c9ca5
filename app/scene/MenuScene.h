#pragma once

#include "app/scene/MenuSceneParts.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app::scene {

class MenuTemplates;

// Builds the menus' part of the scene: the menu root at the screen's origin (or the one given,
// which the game screen's view shares), and beside it an inactive holder with one instance of
// each view template.
class MenuScene {
  public:
    static MenuSceneParts Build(engine::Scene& scene, const MenuTemplates& templates,
                                engine::GameObject* menuRoot = nullptr);
};

}  // namespace app::scene
