#pragma once

#include "engine/scene/Template.h"

namespace game {
class GamePlayView;
class TutorialCanvas;
}  // namespace game

namespace app::scene {

// What the game's composition takes from the game screen's part of the scene: the screen's
// view template (its menu factory copies it under the menu root), the scene's inactive instance
// of it, and the tutorial canvas to register.
struct GameScreenSceneParts {
    engine::Template gamePlayView;
    game::GamePlayView* gamePlayViewInstance = nullptr;
    game::TutorialCanvas* tutorialCanvas = nullptr;  // switched off
};

}  // namespace app::scene
