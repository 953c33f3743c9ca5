/*
 * Paints the basket, its glow, a price tag and a lock into new images, layer over layer, so the
 * order of the fill calls decides what stays visible. Back and Front use canvases of the same size
 * with the basket's root at the centre, so they line up when placed at one point. The body's shape
 * comes from a few constants read by BodyOutline and BodyHalfWidthAt, which keeps weave, mask and
 * silhouette in step. Greyed starts from a finished picture instead.
 */
#include "app/scene/BasketPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <tuple>
#include <vector>

#include "app/scene/BoardLayout.h"
#include "app/scene/PictureDrawing.h"

namespace app::scene {

namespace {

using engine::Color;
using engine::Image;
using engine::Vector2;
using D = PictureDrawing;

constexpr float kU = kPixelsPerUnit;

const Color kWicker = Color::FromRgb(0xdca25e);
const Color kWickerLight = Color::FromRgb(0xf3cb86);
const Color kWickerDark = Color::FromRgb(0x9c6431);
const Color kWickerDeep = Color::FromRgb(0x5e3616);
const Color kInside = Color::FromRgb(0x3f220d);
const Color kGold = Color::FromRgb(0xffd23f);
const Color kGoldDark = Color::FromRgb(0xb97a10);

// The body: its top under the rim, narrowing to a bottom that bows down a little.
constexpr float kBodyTopHalf = 0.74f;
constexpr float kBodyBottomHalf = 0.56f;
constexpr float kBodyBottom = -0.66f;
constexpr float kBodyBow = 0.06f;
constexpr float kRimHalf = 0.78f;
constexpr float kRimRadius = 0.095f;

int Pixels(float units) {
    return static_cast<int>(std::lround(units * kU));
}

// A picture whose centre is the basket's root: points in units, y up.
struct Canvas {
    Image image;

    Canvas(float width, float height) : image(Pixels(width), Pixels(height)) {}

    // Turns units into pixels. The minus flips the axis, as image rows count downwards: P(0, 0) is
    // the middle and a larger y gives a smaller row.
    Vector2 P(float x, float y) const {
        return {static_cast<float>(image.Width()) * 0.5f + x * kU,
                static_cast<float>(image.Height()) * 0.5f - y * kU};
    }
};

// Goes in a straight line from 0.56 at the bottom to 0.74 at the rim, 0.65 halfway; heights
// outside that span take the nearer end.
float BodyHalfWidthAt(float y) {
    const float t = std::clamp((y - kBodyBottom) / (kBasketRimY - kBodyBottom), 0.0f, 1.0f);
    return kBodyBottomHalf + (kBodyTopHalf - kBodyBottomHalf) * t;
}

// Walks round the body without crossing itself: top left, top right, then the bottom from right to
// left. `inset` moves the sides and the bottom inwards but leaves the top in place, and has to
// stay below 0.56 or `half` reaches zero.
std::vector<Vector2> BodyOutline(const Canvas& c, float inset) {
    const float top = kBasketRimY;
    std::vector<Vector2> out{c.P(-kBodyTopHalf + inset, top), c.P(kBodyTopHalf - inset, top)};
    constexpr int kSteps = 16;
    const float half = kBodyBottomHalf - inset;
    for (int i = 0; i <= kSteps; ++i) {
        const float x = half * (1.0f - 2.0f * static_cast<float>(i) / kSteps);
        // A parabola: the full 0.06 in the middle, 0.045 halfway out and nothing at the corners.
        const float bow = kBodyBow * (1.0f - (x / half) * (x / half));
        out.push_back(c.P(x, kBodyBottom + inset - bow));
    }
    return out;
}

// Keeps of `image` only what lies under `mask`.
void KeepInside(Image& image, const Image& mask) {
    std::uint8_t* data = image.MutableData();
    // Both images must have the same size, as one index serves both.
    const std::uint8_t* m = mask.Data();
    const std::size_t n = static_cast<std::size_t>(image.Width()) * image.Height();
    for (std::size_t i = 0; i < n; ++i) {
        // Alpha is the fourth byte. Multiplying keeps the mask's soft edge: 200 under a mask of
        // 128 becomes 100.
        data[i * 4 + 3] = static_cast<std::uint8_t>(data[i * 4 + 3] * m[i * 4 + 3] / 255);
    }
}

// Darkens towards the sides, so a flat weave reads as round.
void ShadeSides(Image& image, float centreX, float halfWidth, float amount) {
    std::uint8_t* data = image.MutableData();
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const float d =
                std::min(1.0f, std::abs(static_cast<float>(x) + 0.5f - centreX) / halfWidth);
            // With amount 0.38 the middle keeps its full colour, halfway out keeps 0.905 of it and
            // the edge 0.62.
            const float k = 1.0f - amount * d * d;
            std::uint8_t* p = &data[(static_cast<std::size_t>(y) * image.Width() + x) * 4u];
            for (int ch = 0; ch < 3; ++ch) {
                p[ch] = static_cast<std::uint8_t>(static_cast<float>(p[ch]) * k);
            }
        }
    }
}

// Rows of willow woven over and under upright stakes, the stakes drawing in towards the foot:
// each pass over a stake is an oval, and the stake shows where the willow dips behind it.
Image Weave(const Canvas& c) {
    Image weave(c.image.Width(), c.image.Height());
    D::FillPolygon(weave, BodyOutline(c, 0.0f), kWickerDeep);
    constexpr int kRows = 5;
    const float rowHigh = (kBasketRimY - (kBodyBottom - kBodyBow)) / kRows;
    constexpr float kPitch = 0.3f;
    const float h = rowHigh * kU;
    for (int row = 0; row < kRows; ++row) {
        const float yc = kBasketRimY - rowHigh * (static_cast<float>(row) + 0.5f);
        // The spacing shrinks with the body, so the columns lean inwards: 0.3 units at the full
        // top width, about 0.23 at the foot's.
        const float pitch = kPitch * BodyHalfWidthAt(yc) / kBodyTopHalf;
        // Odd rows shift by half a pitch, so a stake left bare in one row falls near the middle of
        // an oval in the next.
        const float offset = row % 2 == 0 ? 0.0f : 0.5f;
        // Nine columns reach past the sides even at the top; the mask trims the surplus.
        for (int col = -4; col <= 4; ++col) {
            const Vector2 stake = c.P((static_cast<float>(col) + offset + 0.5f) * pitch, yc);
            D::FillCapsule(weave, stake - Vector2(0.0f, h * 0.5f), stake + Vector2(0.0f, h * 0.5f),
                           2.0f, kWickerDark);
            D::FillCapsule(weave, stake - Vector2(0.0f, h * 0.5f), stake + Vector2(0.0f, h * 0.5f),
                           0.8f, kWicker.WithAlpha(0.8f));
        }
        for (int col = -4; col <= 4; ++col) {
            const Vector2 at = c.P((static_cast<float>(col) + offset) * pitch, yc);
            const Vector2 radii{pitch * kU * 0.5f - 0.6f, h * 0.5f};
            D::FillEllipse(weave, at, radii, kWickerDark);
            // One pixel smaller and half a pixel higher, which leaves the dark edge 0.5 thick
            // above and 1.5 below.
            D::FillEllipse(weave, at - Vector2(0.0f, 0.5f), radii - Vector2(1.0f, 1.0f), kWicker);
            D::FillEllipse(weave, at - Vector2(0.0f, 1.0f), {radii.x * 0.62f, radii.y * 0.5f},
                           kWickerLight);
            D::FillEllipse(weave, at - Vector2(radii.x * 0.15f, radii.y * 0.45f),
                           {radii.x * 0.3f, 0.7f}, Color::White().WithAlpha(0.5f));
        }
    }
    ShadeSides(weave, c.P(0.0f, 0.0f).x, kBodyTopHalf * kU, 0.38f);
    Image mask(c.image.Width(), c.image.Height());
    // Cut 0.03 inside the body, so that Front's dark silhouette stays visible as an outline.
    D::FillPolygon(mask, BodyOutline(c, 0.03f), Color::White());
    KeepInside(weave, mask);
    return weave;
}

// A twisted band of willow along a line of points, `radius` thick either side.
void Rope(Image& image, const std::vector<Vector2>& line, float radius) {
    // The dark edge of the whole line comes before any filling; done segment by segment, each new
    // edge would paint over the filling at the last joint.
    for (std::size_t i = 1; i < line.size(); ++i) {
        D::FillCapsule(image, line[i - 1], line[i], radius, kWickerDeep);
    }
    for (std::size_t i = 1; i < line.size(); ++i) {
        D::FillCapsule(image, line[i - 1], line[i], radius - 1.4f, kWicker);
    }
    // The twists, across the band every few pixels.
    float walked = 0.0f;
    // `walked` carries the leftover over joints to keep the twists evenly spaced. With two
    // segments of 12 pixels they fall at 0, 5 and 10, then `walked` is 15 - 12 = 3, so the next is
    // 3 into the second.
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vector2 d = line[i] - line[i - 1];
        // Neighbouring points must differ, since the length is divided by.
        const float len = std::hypot(d.x, d.y);
        const Vector2 along{d.x / len, d.y / len};
        const Vector2 across{-along.y, along.x};
        for (; walked < len; walked += 5.0f) {
            const Vector2 at = line[i - 1] + along * walked;
            const float r = radius - 2.0f;
            D::FillCapsule(image, at + across * r - along * 1.8f, at - across * r + along * 1.8f,
                           0.8f, kWickerDark.WithAlpha(0.7f));
        }
        walked -= len;
    }
    // Which side gets the highlight follows from the order of the points: the arch in Back runs
    // right to left and gets it on its outer edge.
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vector2 d = line[i] - line[i - 1];
        const float len = std::hypot(d.x, d.y);
        const Vector2 across{d.y / len, -d.x / len};
        const Vector2 lift = across * (radius * 0.45f);
        D::FillCapsule(image, line[i - 1] - lift, line[i] - lift, 0.7f,
                       kWickerLight.WithAlpha(0.8f));
    }
}

}  // namespace

// `c` and `r` are in pixels. The edges are fixed insets of up to 3 pixels, so `r` has to be well
// above that; the star and the shine scale with it.
void BasketPictures::Coin(Image& image, Vector2 c, float r) {
    image.FillCircle(c.x, c.y + 1.5f, r, Color::Black().WithAlpha(0.25f));
    image.FillCircle(c.x, c.y, r, kGoldDark);
    D::FillRadial(image, c, r - 1.5f, Color::FromRgb(0xfff1a0), kGold);
    image.FillRing(c.x, c.y, r - 3.0f, 1.0f, kGoldDark.WithAlpha(0.7f));
    D::FillPolygon(image, D::Star(c, 5, r * 0.5f, r * 0.22f), kGoldDark);
    D::FillEllipse(image, {c.x - r * 0.35f, c.y - r * 0.45f}, {r * 0.3f, r * 0.15f},
                   Color::White().WithAlpha(0.6f));
}

Image BasketPictures::Back() {
    Canvas c(kCanvasWidth, kCanvasHeight);
    Image& image = c.image;
    const Vector2 foot = c.P(0.0f, kBodyBottom - kBodyBow - 0.02f);
    D::FillEllipse(image, foot, {0.66f * kU, 0.08f * kU}, Color::Black().WithAlpha(0.25f));

    // The handle, an arch from one side of the rim to the other; its feet go into the basket.
    std::vector<Vector2> arch;
    constexpr int kSteps = 22;
    for (int i = 0; i <= kSteps; ++i) {
        // Stops short of a half turn at both ends, by 0.03 of pi each, so the feet sit about 0.07
        // units above the rim line, where the mouth drawn next covers them.
        const float a =
            std::numbers::pi_v<float> * (0.03f + 0.94f * static_cast<float>(i) / kSteps);
        arch.push_back(c.P(0.68f * std::cos(a), kBasketRimY + 0.78f * std::sin(a)));
    }
    Rope(image, arch, 0.062f * kU);

    // The opening, seen a little from above: the far rim and the inside, its far wall in the
    // light and its floor in shadow; the near rim hides the rest.
    const Vector2 mouth = c.P(0.0f, kBasketRimY);
    D::FillEllipse(image, mouth, {(kRimHalf - 0.01f) * kU, 0.3f * kU}, kWickerDeep);
    D::FillEllipse(image, mouth, {(kRimHalf - 0.03f) * kU, 0.285f * kU}, kWickerLight);
    D::FillEllipse(image, mouth + Vector2(0.0f, 1.0f), {(kRimHalf - 0.07f) * kU, 0.25f * kU},
                   Color::FromRgb(0x7a4a22));
    D::FillEllipse(image, mouth + Vector2(0.0f, 3.0f), {(kRimHalf - 0.12f) * kU, 0.2f * kU},
                   kInside);
    return image;
}

Image BasketPictures::Front() {
    Canvas c(kCanvasWidth, kCanvasHeight);
    Image& image = c.image;
    D::FillPolygon(image, BodyOutline(c, 0.0f), kWickerDeep);
    const Image weave = Weave(c);
    image.Draw(weave, 0.0f, 0.0f, static_cast<float>(weave.Width()),
               static_cast<float>(weave.Height()));
    // The rim lies over the top of the body, a little wider than it.
    const float r = kRimRadius * kU;
    // The ends stop one radius short because the capsule's round caps add it back: -0.78 + 0.095 -
    // 0.095 puts the tip at -0.78.
    Rope(image, {c.P(-kRimHalf + kRimRadius, kBasketRimY), c.P(kRimHalf - kRimRadius, kBasketRimY)},
         r);
    return image;
}

Image BasketPictures::Glow() {
    Canvas c(1.74f, kCanvasHeight);
    Image& image = c.image;
    // Soft rays of light fanning out from behind the basket.
    const Vector2 centre = c.P(0.0f, 0.05f);
    // Half of the 1.74 width, so the light has faded to nothing at the left and right edges.
    const float reach = 0.87f * kU;
    constexpr int kRays = 12;
    const Color light = Color::FromRgb(0xfff6c4);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - centre.x;
            const float dy = static_cast<float>(y) + 0.5f - centre.y;
            const float fade = 1.0f - std::min(1.0f, std::hypot(dx, dy) / reach);
            // The angle times 6 makes six peaks in a turn; the negative halves become 0 and form
            // the gaps between rays.
            const float ray = std::max(0.0f, std::cos(std::atan2(dy, dx) * kRays * 0.5f));
            // Near the centre this is 0.9 on a ray and 0.4 in a gap; halfway out both fall to a
            // quarter, 0.225 and 0.1.
            const float alpha = fade * fade * (0.4f + 0.5f * ray * ray);
            if (alpha > 0.0f) {
                image.SetPixel(x, y, light.WithAlpha(alpha));
            }
        }
    }
    for (const auto& [x, y, size] : {std::tuple{-0.62f, 0.52f, 6.0f}, std::tuple{0.66f, 0.6f, 5.0f},
                                     std::tuple{0.74f, 0.02f, 4.0f}}) {
        D::FillPolygon(image, D::Star(c.P(x, y), 4, size, size * 0.28f), Color::White());
    }
    return image;
}

Image BasketPictures::PriceTag() {
    const int w = Pixels(1.3f);
    const int h = Pixels(0.46f);
    Image image(w, h);
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    const float pillHigh = 0.34f * kU;
    // The pill starts at 0.1 units, while the coin reaches from 0.03 to 0.43, so it overhangs the
    // left end.
    const float x = 0.1f * kU;
    const float y = (fh - pillHigh) * 0.5f;
    const float pw = fw - x - 1.0f;
    image.FillRoundedRect(x, y + 2.0f, pw, pillHigh, pillHigh * 0.5f,
                          Color::Black().WithAlpha(0.28f));
    image.FillRoundedRect(x, y, pw, pillHigh, pillHigh * 0.5f, kGoldDark);
    D::FillRoundedGradient(image, x + 1.5f, y + 1.5f, pw - 3.0f, pillHigh - 3.0f,
                           pillHigh * 0.5f - 1.5f, Color::FromRgb(0xfffbef),
                           Color::FromRgb(0xffe4a6));
    Coin(image, {0.23f * kU, fh * 0.5f}, 0.2f * kU);
    return image;
}

Image BasketPictures::Lock() {
    const int w = Pixels(0.48f);
    const int h = Pixels(0.58f);
    Image image(w, h);
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    const float k = kU;
    const float cx = fw * 0.5f;
    const float bodyTop = 0.24f * k;
    // The rings are centred on the body's top edge; the body, drawn later, hides their lower half
    // and leaves the shackle's arch.
    image.FillRing(cx, bodyTop, 0.16f * k, 0.085f * k, Color::FromRgb(0x2e363e));
    image.FillRing(cx, bodyTop, 0.14f * k, 0.045f * k, Color::FromRgb(0x9ba7b3));
    image.FillRoundedRect(1.0f, bodyTop + 2.0f, fw - 2.0f, fh - bodyTop - 2.0f, 0.07f * k,
                          Color::Black().WithAlpha(0.3f));
    image.FillRoundedRect(1.0f, bodyTop, fw - 2.0f, fh - bodyTop - 2.5f, 0.07f * k,
                          Color::FromRgb(0x7a4d0c));
    D::FillRoundedGradient(image, 2.5f, bodyTop + 1.5f, fw - 5.0f, fh - bodyTop - 5.5f, 0.06f * k,
                           Color::FromRgb(0xffe27a), Color::FromRgb(0xe39a1c));
    const float keyY = bodyTop + (fh - bodyTop) * 0.42f;
    image.FillCircle(cx, keyY, 0.05f * k, Color::FromRgb(0x4a3208));
    D::FillPolygon(image,
                   {{cx - 0.025f * k, keyY},
                    {cx + 0.025f * k, keyY},
                    {cx + 0.04f * k, keyY + 0.13f * k},
                    {cx - 0.04f * k, keyY + 0.13f * k}},
                   Color::FromRgb(0x4a3208));
    return image;
}

Image BasketPictures::Greyed(const Image& picture) {
    Image out = picture;
    std::uint8_t* data = out.MutableData();
    const std::size_t n = static_cast<std::size_t>(out.Width()) * out.Height();
    for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t* p = &data[i * 4];
        const float l = (0.299f * static_cast<float>(p[0]) + 0.587f * static_cast<float>(p[1]) +
                         0.114f * static_cast<float>(p[2])) /
                        255.0f;
        const Color grey{l * 0.92f, l * 0.96f, l * 1.04f};
        for (int ch = 0; ch < 3; ++ch) {
            const float own = static_cast<float>(p[ch]) / 255.0f;
            const float g = ch == 0 ? grey.r : ch == 1 ? grey.g : grey.b;
            // Moves 85 percent of the way to the grey, then darkens to 0.8. For white, red ends at
            // 0.932 * 0.8 = 0.746 and blue at 1.034 * 0.8 = 0.827, so the blue factor above 1
            // still gives a result below 1.
            p[ch] = Color::ToByte((own + (g - own) * 0.85f) * 0.8f);
        }
    }
    return out;
}

}  // namespace app::scene
