#pragma once

#include "engine/scene/Template.h"

namespace engine {
class Camera;
}

namespace game {
class BasketContainer;
class ConfettiCamera;
class GridBGCanvas;
class GridBGItem;
class GridContainer;
class ParticleContainer;
}  // namespace game

namespace app::scene {

// What the game's composition takes from the board's part of the scene: the scene components
// to register and the view templates its pools copy.
struct BoardSceneParts {
    engine::Camera* camera = nullptr;
    game::GridContainer* gridContainer = nullptr;
    game::BasketContainer* basketContainer = nullptr;
    game::ParticleContainer* particleContainer = nullptr;  // its effect templates filled
    game::ConfettiCamera* confettiCamera = nullptr;
    game::GridBGCanvas* gridBgCanvas = nullptr;
    game::GridBGItem* gridBgItem = nullptr;  // the scene's inactive tile, made by the template
    engine::Template cellItem;
    engine::Template gridBgItemTemplate;
    engine::Template boxH4, boxH3, boxH2, boxH1, ice, chain, gelatin;
    engine::Template basketItem;
};

}  // namespace app::scene
