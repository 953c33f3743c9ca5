/*
 * Draws the game screen's small pictures by layering shapes, back to front, straight into an
 * image's pixels. WoodPlate, GlyphPicture and Rotated return images of their own, while Coin,
 * CircleArrow and Glyph paint onto one the caller has already sized. GlyphPicture works out a
 * canvas with room for the shadow and hands it to Glyph; Rotated reads its source through Sample.
 * PixelSprite wraps a finished image for the screen. Nothing is kept between calls.
 */
#include "app/scene/GameScreenPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "app/scene/PictureDrawing.h"

namespace app::scene {

namespace {

using engine::Color;
using engine::Image;
using engine::Vector2;
using D = PictureDrawing;

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Bilinear, with the colours weighted by alpha so clear pixels leave no dark fringe.
Color Sample(const Image& image, float u, float v) {
    // A pixel's centre lies at its index plus a half, so u = 0.5 gives x = 0 and reads pixel 0
    // alone, while u = 1.0 mixes pixels 0 and 1 equally.
    const float x = u - 0.5f;
    const float y = v - 0.5f;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const int px = x0 + i;
            const int py = y0 + j;
            // Neighbours off the image count as clear: they add no alpha, which softens the edges
            // of a turned picture.
            if (px < 0 || py < 0 || px >= image.Width() || py >= image.Height()) {
                continue;
            }
            const float w = (i == 0 ? 1.0f - fx : fx) * (j == 0 ? 1.0f - fy : fy);
            const Color c = image.Pixel(px, py);
            r += c.r * c.a * w;
            g += c.g * c.a * w;
            b += c.b * c.a * w;
            a += c.a * w;
        }
    }
    if (a <= 0.0f) {
        return Color::Clear();
    }
    // Undoes the alpha weighting: half opaque red and half clear sum to r = 0.5 and a = 0.5, which
    // comes out as full red at alpha 0.5.
    return {r / a, g / a, b / a, a};
}

}  // namespace

engine::Sprite GameScreenPictures::PixelSprite(std::string name, Image image) {
    // Measured first, because the next line moves the image away.
    const Vector2 size{static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    return engine::Sprite(std::move(name), std::make_shared<const Image>(std::move(image)), size);
}

Image GameScreenPictures::WoodPlate(Vector2 size) {
    const float w = size.x;
    // The face gives up three pixels of height so the shadow shows below it: a plate 60 high has a
    // face of 57 and a shadow from 3 to 60.
    const float h = size.y - 3.0f;
    constexpr float r = 18.0f;
    Image image(static_cast<int>(size.x), static_cast<int>(size.y));
    image.FillRoundedRect(0.0f, 3.0f, w, h, r, Color::Black().WithAlpha(0.3f));
    image.FillRoundedRect(0.0f, 0.0f, w, h, r, kWoodDeep);
    // Each inner layer's radius shrinks by its inset (18, 15.5, 12.5), which keeps the corners
    // concentric.
    D::FillRoundedGradient(image, 2.5f, 2.5f, w - 5.0f, h - 5.0f, r - 2.5f, kWoodLight, kWood);
    D::FillRoundedFrame(image, 5.5f, 5.5f, w - 11.0f, h - 11.0f, r - 5.5f, 1.5f,
                        kWoodEdge.WithAlpha(0.75f));
    // A few grain lines, and the light on the top edge.
    for (int i = 0; i < 3; ++i) {
        const float y = h * (0.3f + 0.22f * static_cast<float>(i));
        D::FillCapsule(image, {14.0f + 9.0f * static_cast<float>(i), y},
                       {w - 16.0f - 6.0f * static_cast<float>(i), y + 1.5f}, 0.6f,
                       kWoodDeep.WithAlpha(0.22f));
    }
    D::FillEllipse(image, {w * 0.5f, 8.0f}, {w * 0.34f, 2.5f}, Color::White().WithAlpha(0.2f));
    return image;
}

void GameScreenPictures::Coin(Image& image, Vector2 centre, float radius) {
    const float r = radius;
    // The shadow reaches 1.12 radii below the centre, so the image needs that much room.
    image.FillCircle(centre.x, centre.y + r * 0.12f, r, Color::Black().WithAlpha(0.3f));
    image.FillCircle(centre.x, centre.y, r, Color::FromRgb(0xa86a0c));
    D::FillRadial(image, centre - Vector2(r * 0.2f, r * 0.25f), r * 0.9f, Color::FromRgb(0xfff0a0),
                  Color::FromRgb(0xf0a81e));
    image.FillRing(centre.x, centre.y, r * 0.74f, std::max(1.0f, r * 0.1f),
                   Color::FromRgb(0xc98412, 0.85f));
    D::FillPolygon(image, D::Star(centre, 5, r * 0.5f, r * 0.22f), Color::FromRgb(0xfff7d0));
}

void GameScreenPictures::CircleArrow(Image& image, Vector2 centre, float radius, float fromDegrees,
                                     float toDegrees, float thickness, Color color) {
    auto at = [&](float degrees) {
        const float a = Radians(degrees);
        return centre + Vector2(std::cos(a), std::sin(a)) * radius;
    };
    const float head = thickness * 1.6f;
    // The arc stops short of the end, where the head sits.
    const float arcEnd = toDegrees - head * 0.6f / radius * 180.0f / std::numbers::pi_v<float>;
    constexpr int kSteps = 24;
    Vector2 prev = at(fromDegrees);
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const Vector2 p = at(fromDegrees + (arcEnd - fromDegrees) * t);
        D::FillCapsule(image, prev, p, thickness * 0.5f, color);
        prev = p;
    }
    const float a = Radians(toDegrees);
    const Vector2 tip = at(toDegrees);
    // Points the way angles grow, so the head faces forward when toDegrees is the larger angle.
    const Vector2 tangent{-std::sin(a), std::cos(a)};
    const Vector2 normal{std::cos(a), std::sin(a)};
    const Vector2 base = tip - tangent * head;
    D::FillPolygon(
        image, {tip + tangent * (head * 0.3f), base + normal * head, base - normal * head}, color);
}

void GameScreenPictures::Glyph(Image& image, const Image& picture, Vector2 centre, float height) {
    D::DrawSilhouette(image, picture, centre + Vector2(0.0f, height * 0.04f + 1.0f), height,
                      Color::Black().WithAlpha(0.28f));
    D::DrawPicture(image, picture, centre, height);
}

Image GameScreenPictures::GlyphPicture(const Image& picture, float height) {
    const float width =
        height * static_cast<float>(picture.Width()) / static_cast<float>(picture.Height());
    // At height 40 the pad is 3 + 2 = 5. The picture, centred one pixel high, spans 1.5 to 41.5,
    // and its shadow, 2.6 lower, ends at 44.1 inside the 45.
    const float pad = std::ceil(height * 0.06f) + 2.0f;
    Image image(static_cast<int>(std::ceil(width + pad)),
                static_cast<int>(std::ceil(height + pad)));
    Glyph(image, picture, {static_cast<float>(image.Width()) * 0.5f, (height + pad) * 0.5f - 1.0f},
          height);
    return image;
}

Image GameScreenPictures::Rotated(const Image& picture, float degrees) {
    const float a = Radians(degrees);
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float w = static_cast<float>(picture.Width());
    const float h = static_cast<float>(picture.Height());
    // The box around the turned corners: 40 by 20 at 30 degrees needs 44.64 by 37.32, so 45 by 38.
    const int outW = static_cast<int>(std::ceil(std::abs(w * c) + std::abs(h * s)));
    const int outH = static_cast<int>(std::ceil(std::abs(w * s) + std::abs(h * c)));
    Image out(outW, outH);
    const float ocx = static_cast<float>(outW) * 0.5f;
    const float ocy = static_cast<float>(outH) * 0.5f;
    for (int y = 0; y < outH; ++y) {
        for (int x = 0; x < outW; ++x) {
            // Works backwards from each output pixel to its source point, so the turned picture
            // has no holes.
            const float dx = static_cast<float>(x) + 0.5f - ocx;
            const float dy = static_cast<float>(y) + 0.5f - ocy;
            const Color px =
                Sample(picture, c * dx + s * dy + w * 0.5f, -s * dx + c * dy + h * 0.5f);
            if (px.a > 0.0f) {
                out.SetPixel(x, y, px);
            }
        }
    }
    return out;
}

}  // namespace app::scene
