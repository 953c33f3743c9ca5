#pragma once

#include "engine/render/PictureGlyphs.h"
#include "engine/scene/Scene.h"

namespace app {

// What `orchard` shows until the game's own scene is here: a camera, a title, a tile sprite
// drawn at start-up and a picture glyph on it. Nothing in it moves.
class PlaceholderScene {
  public:
    static void Build(engine::Scene& scene, engine::PictureGlyphs& glyphs);
};

}  // namespace app
