#pragma once

#include "engine/audio/IAudioOutput.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/scene/Scene.h"

namespace app {

// What `orchard` shows until the game's own scene is here: a camera, a title, a tile sprite
// drawn at start-up with a picture glyph on it, and a button that prints "clicked" on standard
// output (and plays a click on `audio`) each time it is clicked. Nothing in it moves.
class PlaceholderScene {
  public:
    // Where the button lies on the screen, in logical pixels from the bottom left.
    static constexpr float kButtonX = 270.0f;
    static constexpr float kButtonY = 100.0f;
    static constexpr float kButtonWidth = 240.0f;
    static constexpr float kButtonHeight = 72.0f;

    static void Build(engine::Scene& scene, engine::PictureGlyphs& glyphs,
                      engine::IAudioOutput& audio);
};

}  // namespace app
