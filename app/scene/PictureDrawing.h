#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Image.h"

namespace app::scene {

// Shapes the engine's image helpers lack, in the image's pixel coordinates (x right, y down),
// with edges smoothed over about one pixel. Fill paints over what is there; Erase lowers the
// alpha under the shape, cutting holes.
class PictureDrawing {
  public:
    static void FillEllipse(engine::Image& image, engine::Vector2 centre, engine::Vector2 radii,
                            engine::Color color);
    // A thick segment with round ends.
    static void FillCapsule(engine::Image& image, engine::Vector2 from, engine::Vector2 to,
                            float radius, engine::Color color);
    static void EraseCapsule(engine::Image& image, engine::Vector2 from, engine::Vector2 to,
                             float radius);
    static void FillPolygon(engine::Image& image, const std::vector<engine::Vector2>& points,
                            engine::Color color);
    static void ErasePolygon(engine::Image& image, const std::vector<engine::Vector2>& points);
    // The outline of a rounded rectangle, `thickness` wide inside its edge.
    static void FillRoundedFrame(engine::Image& image, float x, float y, float width, float height,
                                 float radius, float thickness, engine::Color color);
    // A rounded rectangle shaded from `top` to `bottom`.
    static void FillRoundedGradient(engine::Image& image, float x, float y, float width,
                                    float height, float radius, engine::Color top,
                                    engine::Color bottom);
    // A disc fading from `centre` to `edge` colour at its rim.
    static void FillRadial(engine::Image& image, engine::Vector2 centre, float radius,
                           engine::Color centreColor, engine::Color edgeColor);
    // A star of `points` tips between the two radii, the first tip straight up.
    static std::vector<engine::Vector2> Star(engine::Vector2 centre, int points, float outer,
                                             float inner, float turnDegrees = 0.0f);

    // `picture` resampled to `height` pixels high (keeping its aspect) and painted centred on
    // `centre`; shrinking averages, so emoji stay smooth when small.
    static void DrawPicture(engine::Image& image, const engine::Image& picture,
                            engine::Vector2 centre, float height,
                            engine::Color tint = engine::Color::White());
    // The same picture as a flat shape of one colour (shadows and outlines).
    static void DrawSilhouette(engine::Image& image, const engine::Image& picture,
                               engine::Vector2 centre, float height, engine::Color color);

    // Colour helpers: towards white or black by `amount` (0..1), and a straight mix.
    static engine::Color Lighter(engine::Color c, float amount);
    static engine::Color Darker(engine::Color c, float amount);
    static engine::Color Mix(engine::Color a, engine::Color b, float t);
};

}  // namespace app::scene
