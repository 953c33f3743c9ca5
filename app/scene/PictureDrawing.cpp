/*
 * Draws soft-edged shapes straight into the bytes of RGBA images, with y running downwards. A
 * shape is a coverage function from a pixel's centre to a share between 0 and 1. Clip or
 * PolygonBounds limits the pixels to visit, then Paint blends a colour in by that share, or Erase
 * takes alpha away by it. Whole pictures go another way: they are scaled to a height first and
 * then drawn by the image itself. No state is kept between calls, so the order of calls matters
 * just as layers do, later ones lying over earlier ones.
 */
#include "app/scene/PictureDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace app::scene {

namespace {

using engine::Color;
using engine::Image;
using engine::Vector2;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// A half-open pixel rectangle: x1 and y1 are the first column and row not visited.
struct Bounds {
    int x0, y0, x1, y1;
};

// Widens the shape's box by a pixel on each side so the soft edge is not cut off, then trims it to
// the image. A box from 10.3 to 20.3 becomes 9 to 22. A shape wholly outside the image ends with a
// start at or past its end, which Paint and Erase take as empty.
Bounds Clip(const Image& image, float x0, float y0, float x1, float y1) {
    return {std::max(0, static_cast<int>(std::floor(x0)) - 1),
            std::max(0, static_cast<int>(std::floor(y0)) - 1),
            std::min(image.Width(), static_cast<int>(std::ceil(x1)) + 1),
            std::min(image.Height(), static_cast<int>(std::ceil(y1)) + 1)};
}

// Lays a colour over a pixel whose colour is stored unmultiplied by its alpha. On a fully
// transparent pixel the new colour goes in unmixed and only the alpha carries the coverage, so
// soft edges get no dark fringe.
void BlendPixel(std::uint8_t* p, Color c, float coverage) {
    const float sa = c.a * coverage;
    // Leaving here also keeps `oa` above zero for the division below.
    if (sa <= 0.0f) {
        return;
    }
    const float da = static_cast<float>(p[3]) / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    // Each colour is weighted by the alpha it contributes and divided by the total. Opaque white
    // at half coverage over opaque black gives (0.5 + 0) / 1 = 0.5.
    auto channel = [&](std::uint8_t dst, float src) {
        const float d = static_cast<float>(dst) / 255.0f;
        return Color::ToByte((src * sa + d * da * (1.0f - sa)) / oa);
    };
    p[0] = channel(p[0], c.r);
    p[1] = channel(p[1], c.g);
    p[2] = channel(p[2], c.b);
    p[3] = Color::ToByte(oa);
}

// Paints `color(px, py)` at `coverage(px, py)` over every pixel of the bounds; both take the
// pixel's centre.
template <class Coverage, class Shade>
void Paint(Image& image, Bounds b, Coverage coverage, Shade color) {
    if (b.x0 >= b.x1 || b.y0 >= b.y1) {
        return;
    }
    std::uint8_t* data = image.MutableData();
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float k = coverage(px, py);
            // The colour is worked out for covered pixels only, so a shade function may be
            // costlier than the coverage.
            if (k > 0.0f) {
                BlendPixel(&data[(static_cast<std::size_t>(y) * image.Width() + x) * 4u],
                           color(px, py), k);
            }
        }
    }
}

template <class Coverage>
void Erase(Image& image, Bounds b, Coverage coverage) {
    if (b.x0 >= b.x1 || b.y0 >= b.y1) {
        return;
    }
    std::uint8_t* data = image.MutableData();
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            const float k = coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (k > 0.0f) {
                std::uint8_t& a = data[(static_cast<std::size_t>(y) * image.Width() + x) * 4u + 3];
                a = Color::ToByte(static_cast<float>(a) / 255.0f * (1.0f - Clamp01(k)));
            }
        }
    }
}

// Distance from a point to the nearest point of a segment. Clamping `t` to the ends is what rounds
// a capsule's caps.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const Vector2 ap = p - a;
    // This is the squared length, as the projection needs. When both ends coincide it is zero, `t`
    // stays 0 and the result is the distance to that point, so such a capsule is a disc.
    const float len = ab.SqrMagnitude();
    const float t = len > 0.0f ? Clamp01((ap.x * ab.x + ap.y * ab.y) / len) : 0.0f;
    return (ap - ab * t).Magnitude();
}

// Turns the signed distance from the rounded edge into coverage, with a ramp one pixel wide. For a
// 10 by 10 box at the origin with radius 2, at height 5, x = 9.5 gives 1, x = 10 gives 0.5 and x =
// 10.5 gives 0.
float RoundedRectCoverage(float px, float py, float x, float y, float w, float h, float r) {
    // A radius over half the shorter side is cut to it, making the short ends half circles. Width
    // and height must not be negative, as std::clamp needs its upper limit no lower than its
    // lower.
    r = std::clamp(r, 0.0f, std::min(w, h) * 0.5f);
    const float qx = std::abs(px - (x + w * 0.5f)) - (w * 0.5f - r);
    const float qy = std::abs(py - (y + h * 0.5f)) - (h * 0.5f - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // Non-zero only in the core, away from the corner and edge bands, where both offsets are
    // negative; it keeps the distance falling towards the middle.
    const float inside = std::min(std::max(qx, qy), 0.0f);
    return Clamp01(0.5f - (outside + inside - r));
}

// Even-odd test: counts the edges crossed by a ray running towards larger x. Where an outline
// overlaps itself twice, the overlap counts as outside.
bool Inside(const std::vector<Vector2>& pts, float x, float y) {
    bool in = false;
    // `j` trails `i` and starts at the last point, so the closing edge is tested and callers need
    // not repeat the first point.
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vector2 a = pts[i];
        const Vector2 b = pts[j];
        // The first test passes only when the ends lie on different sides of the row, so a level
        // edge is skipped and the division never has a zero divisor. Comparing both ends with the
        // same `>` counts a shared corner once.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

// Coverage of a polygon by 4 x 4 samples in the pixel.
float PolygonCoverage(const std::vector<Vector2>& pts, float px, float py) {
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            // Samples lie at 0.125, 0.375, 0.625 and 0.875 of the pixel each way, so coverage
            // comes in steps of a sixteenth.
            hits += Inside(pts, px - 0.5f + (static_cast<float>(sx) + 0.5f) / 4.0f,
                           py - 0.5f + (static_cast<float>(sy) + 0.5f) / 4.0f)
                        ? 1
                        : 0;
        }
    }
    return static_cast<float>(hits) / 16.0f;
}

// Reads the first point unchecked; the callers turn away lists of fewer than three.
Bounds PolygonBounds(const Image& image, const std::vector<Vector2>& pts) {
    float x0 = pts.front().x;
    float x1 = x0;
    float y0 = pts.front().y;
    float y1 = y0;
    for (const Vector2& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Clip(image, x0, y0, x1, y1);
}

// Scales to a height and keeps the proportions: a 128 by 64 picture at height 30 becomes 60 by 30.
// Neither side goes below one pixel, however small the height.
Image Fit(const Image& picture, float height) {
    const int h = std::max(1, static_cast<int>(std::lround(height)));
    const int w =
        std::max(1, static_cast<int>(std::lround(height * static_cast<float>(picture.Width()) /
                                                 static_cast<float>(picture.Height()))));
    return picture.Resized(w, h);
}

}  // namespace

void PictureDrawing::FillEllipse(Image& image, Vector2 centre, Vector2 radii, Color color) {
    // The distance below is in radii, with 1 on the rim, and the shorter radius turns it into
    // pixels. This is exact for a circle; with radii 10 and 20 the soft edge is one pixel wide at
    // the short axis and two at the long one. Both radii must be above zero, as they divide.
    const float k = std::min(radii.x, radii.y);
    Paint(
        image,
        Clip(image, centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y),
        [&](float px, float py) {
            const float d = std::hypot((px - centre.x) / radii.x, (py - centre.y) / radii.y);
            return Clamp01(0.5f - (d - 1.0f) * k);
        },
        [&](float, float) { return color; });
}

void PictureDrawing::FillCapsule(Image& image, Vector2 from, Vector2 to, float radius,
                                 Color color) {
    Paint(
        image,
        Clip(image, std::min(from.x, to.x) - radius, std::min(from.y, to.y) - radius,
             std::max(from.x, to.x) + radius, std::max(from.y, to.y) + radius),
        [&](float px, float py) {
            return Clamp01(0.5f - (SegmentDistance({px, py}, from, to) - radius));
        },
        [&](float, float) { return color; });
}

// Uses the same coverage as FillCapsule, so equal arguments cut out the very shape that one would
// paint.
void PictureDrawing::EraseCapsule(Image& image, Vector2 from, Vector2 to, float radius) {
    Erase(image,
          Clip(image, std::min(from.x, to.x) - radius, std::min(from.y, to.y) - radius,
               std::max(from.x, to.x) + radius, std::max(from.y, to.y) + radius),
          [&](float px, float py) {
              return Clamp01(0.5f - (SegmentDistance({px, py}, from, to) - radius));
          });
}

void PictureDrawing::FillPolygon(Image& image, const std::vector<Vector2>& points, Color color) {
    // Fewer than three points enclose no area, and an empty list would have no first point for the
    // bounds.
    if (points.size() < 3) {
        return;
    }
    Paint(
        image, PolygonBounds(image, points),
        [&](float px, float py) { return PolygonCoverage(points, px, py); },
        [&](float, float) { return color; });
}

void PictureDrawing::ErasePolygon(Image& image, const std::vector<Vector2>& points) {
    if (points.size() < 3) {
        return;
    }
    Erase(image, PolygonBounds(image, points),
          [&](float px, float py) { return PolygonCoverage(points, px, py); });
}

void PictureDrawing::FillRoundedFrame(Image& image, float x, float y, float width, float height,
                                      float radius, float thickness, Color color) {
    Paint(
        image, Clip(image, x, y, x + width, y + height),
        [&](float px, float py) {
            const float outer = RoundedRectCoverage(px, py, x, y, width, height, radius);
            // The hole's radius shrinks by the thickness so the band stays equally wide around the
            // corners: radius 12 and thickness 4 leave a hole of radius 8. With a thickness above
            // the radius the hole has square corners.
            const float inner =
                RoundedRectCoverage(px, py, x + thickness, y + thickness, width - 2 * thickness,
                                    height - 2 * thickness, std::max(0.0f, radius - thickness));
            return std::min(outer, 1.0f - inner);
        },
        [&](float, float) { return color; });
}

void PictureDrawing::FillRoundedGradient(Image& image, float x, float y, float width, float height,
                                         float radius, Color top, Color bottom) {
    Paint(
        image, Clip(image, x, y, x + width, y + height),
        [&](float px, float py) {
            return RoundedRectCoverage(px, py, x, y, width, height, radius);
        },
        [&](float, float py) { return Mix(top, bottom, Clamp01((py - y) / height)); });
}

void PictureDrawing::FillRadial(Image& image, Vector2 centre, float radius, Color centreColor,
                                Color edgeColor) {
    Paint(
        image,
        Clip(image, centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius),
        [&](float px, float py) {
            return Clamp01(radius - std::hypot(px - centre.x, py - centre.y) + 0.5f);
        },
        [&](float px, float py) {
            // Alpha is mixed along with the colour, so an edge colour of alpha 0 makes a glow that
            // fades out, while the coverage still ends the disc at the radius.
            return Mix(centreColor, edgeColor,
                       Clamp01(std::hypot(px - centre.x, py - centre.y) / radius));
        });
}

// Returns the outline for the polygon methods, outer and inner corners in turn. Five points give
// ten corners, 36 degrees apart.
std::vector<Vector2> PictureDrawing::Star(Vector2 centre, int points, float outer, float inner,
                                          float turnDegrees) {
    std::vector<Vector2> out;
    const float step = std::numbers::pi_v<float> / static_cast<float>(points);
    const float turn = turnDegrees * std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = turn + step * static_cast<float>(i);
        // With y downwards, the minus puts the first tip straight up at turn 0, and a positive
        // turn goes clockwise.
        out.push_back({centre.x + r * std::sin(a), centre.y - r * std::cos(a)});
    }
    return out;
}

void PictureDrawing::DrawPicture(Image& image, const Image& picture, Vector2 centre, float height,
                                 Color tint) {
    const Image fitted = Fit(picture, height);
    const float w = static_cast<float>(fitted.Width());
    const float h = static_cast<float>(fitted.Height());
    // The corner is rounded to a whole pixel and the size is the fitted picture's own, so the
    // pixels line up one to one. A width of 25 centred at 50 starts at 38, not 37.5.
    image.Draw(fitted, std::round(centre.x - w * 0.5f), std::round(centre.y - h * 0.5f), w, h,
               tint);
}

void PictureDrawing::DrawSilhouette(Image& image, const Image& picture, Vector2 centre,
                                    float height, Color color) {
    Image shape = Fit(picture, height);
    std::uint8_t* data = shape.MutableData();
    const std::size_t n = static_cast<std::size_t>(shape.Width()) * shape.Height();
    for (std::size_t i = 0; i < n; ++i) {
        // Colour is overwritten even where the picture is transparent; its shape lives on in the
        // alpha alone, scaled by the alpha of `color`.
        data[i * 4 + 0] = Color::ToByte(color.r);
        data[i * 4 + 1] = Color::ToByte(color.g);
        data[i * 4 + 2] = Color::ToByte(color.b);
        data[i * 4 + 3] = Color::ToByte(static_cast<float>(data[i * 4 + 3]) / 255.0f * color.a);
    }
    const float w = static_cast<float>(shape.Width());
    const float h = static_cast<float>(shape.Height());
    image.Draw(shape, std::round(centre.x - w * 0.5f), std::round(centre.y - h * 0.5f), w, h);
}

// White takes the alpha of `c`, so the mix changes the shade but not the opacity. An amount of 0
// returns `c` and 1 gives white.
Color PictureDrawing::Lighter(Color c, float amount) {
    return Mix(c, Color::White().WithAlpha(c.a), amount);
}

Color PictureDrawing::Darker(Color c, float amount) {
    return Mix(c, Color::Black().WithAlpha(c.a), amount);
}

// Straight-line mix of all four channels: 0.2 and 0.6 at t = 0.25 give 0.3. `t` is not limited
// here, so a caller whose value may leave 0 to 1 clamps it first, as the gradients do.
Color PictureDrawing::Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace app::scene
