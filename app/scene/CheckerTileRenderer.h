#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace app::scene {

// A background tile that shows one of two tones by where it stands, so tiles laid one per cell
// make a checker whatever cell the pool puts them on. The tone is picked as it is drawn.
class CheckerTileRenderer : public engine::SpriteRenderer {
  public:
    CheckerTileRenderer(engine::Sprite light, engine::Sprite dark);

    // The dark tone goes where column + row is odd (cells are one unit apart).
    static bool IsDark(engine::Vector3 position);

    void Draw(engine::Painter& painter) const override;

  private:
    engine::Sprite dark_;
};

}  // namespace app::scene
