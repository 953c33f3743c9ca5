#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/Image.h"

namespace app::scene {

// The basket's pictures, at the screen's density. The basket is drawn in two halves on one
// canvas centred on its root, so the fruit it holds can sit between them: the back (ground
// shadow, handle, the dark opening) and the woven front with its rim. The dressings of its
// sale states are drawn apart, each centred on its own object.
class BasketPictures {
  public:
    // The canvas of both halves, in units.
    static constexpr float kCanvasWidth = 1.7f;
    static constexpr float kCanvasHeight = 1.6f;

    static engine::Image Back();
    static engine::Image Front();
    // A warm halo behind a basket on sale, with a few sparkles.
    static engine::Image Glow();
    // A pill with a coin at its left; the price is written right of the coin.
    static engine::Image PriceTag();
    static engine::Image Lock();
    // Faded towards a cool grey and darkened, keeping the alpha: a basket not yet on sale.
    static engine::Image Greyed(const engine::Image& picture);
    // A gold coin of radius `r` pixels centred on `c`, with its shadow.
    static void Coin(engine::Image& image, engine::Vector2 c, float r);
};

}  // namespace app::scene
