#pragma once

#include <string>
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace app::scene {

// Drawing shared by the game screen's and the tutorial's looks, in the image's pixel
// coordinates (x right, y down), one pixel to one logical pixel.
class GameScreenPictures {
  public:
    // The HUD's wood, in the board frame's colours.
    static constexpr engine::Color kWoodDeep = engine::Color::FromRgb(0x4a2f1b);
    static constexpr engine::Color kWood = engine::Color::FromRgb(0x84593a);
    static constexpr engine::Color kWoodLight = engine::Color::FromRgb(0xa8764a);
    static constexpr engine::Color kWoodEdge = engine::Color::FromRgb(0xc99a66);

    // A sprite of the picture at one unit a pixel, as the screen's canvases show it.
    static engine::Sprite PixelSprite(std::string name, engine::Image image);
    // A rounded wooden plate with its shadow below it.
    static engine::Image WoodPlate(engine::Vector2 size);
    // A gold coin with a star, centred on `centre`.
    static void Coin(engine::Image& image, engine::Vector2 centre, float radius);
    // An arc of a circle from one angle to another (degrees, clockwise from the right, as the
    // image's y runs down) ending in an arrow head.
    static void CircleArrow(engine::Image& image, engine::Vector2 centre, float radius,
                            float fromDegrees, float toDegrees, float thickness,
                            engine::Color color);
    // A picture `height` pixels high centred on `centre`, with a soft shadow under it.
    static void Glyph(engine::Image& image, const engine::Image& picture, engine::Vector2 centre,
                      float height);
    // The same on a canvas of its own, with room for the shadow.
    static engine::Image GlyphPicture(const engine::Image& picture, float height);
    // `picture` turned by `degrees` on a canvas that holds all of it.
    static engine::Image Rotated(const engine::Image& picture, float degrees);
};

}  // namespace app::scene
