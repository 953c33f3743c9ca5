/*
 * Paints the pictures of the home, settings and win menus in code and keeps each as a sprite. The
 * constructor runs a set of free picture functions, each of which fills a fresh image back to
 * front and returns it, and Make wraps the result at one pixel to a canvas unit. Sizes shared with
 * the scene come from MenuLayout.h, so a change there reshapes the pictures as well. Emoji artwork
 * comes from the glyph source handed to the constructor and is drawn over the painted shapes.
 * After construction the accessors here look up finished sprites and draw nothing.
 */
#include "app/scene/MenuLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "app/scene/BasketPictures.h"
#include "app/scene/MenuLayout.h"
#include "app/scene/PictureDrawing.h"
#include "engine/render/Image.h"
#include "engine/render/PictureGlyphs.h"

namespace app::scene {

namespace {

using engine::Color;
using engine::Image;
using engine::Sprite;
using engine::Vector2;
using D = PictureDrawing;

// Translucent, so a shadow darkens what lies under it instead of hiding it. The shapes below draw
// it first and a few pixels lower, then cover all but its bottom edge.
const Color kShadow = Color::Black().WithAlpha(0.3f);
const Color kWoodDark = Color::FromRgb(0x5d3d24);
const Color kWood = Color::FromRgb(0x8a5f3a);
const Color kWoodLight = Color::FromRgb(0xb98a5c);
const Color kCream = Color::FromRgb(0xfff4dc);
const Color kCreamDeep = Color::FromRgb(0xf6e1b8);
const Color kGold = Color::FromRgb(0xffd23f);
const Color kGoldDark = Color::FromRgb(0xb97a10);
const Color kLeaf = Color::FromRgb(0x58b947);
const Color kLeafDark = Color::FromRgb(0x2f7d2c);
const Color kRibbon = Color::FromRgb(0xe2503c);
const Color kRibbonDark = Color::FromRgb(0x9e2b1d);

// The picture of a screen point: pictures are drawn with y down.
Vector2 Screen(float x, float y) {
    // Flips y about the screen's height. The road's far end, 748 up from the bottom, lands at 960
    // - 748 = 212 down from the top.
    return {x, kMenuHeight - y};
}

// The image is moved into a shared const, so its pixels are final from here on. At one pixel per
// unit a picture 380 wide covers 380 canvas units, which is what lets the layout's sizes double as
// pixel sizes.
Sprite Make(std::string name, Image image) {
    return Sprite::FromPixelsPerUnit(std::move(name),
                                     std::make_shared<const Image>(std::move(image)), 1.0f);
}

// Draws an emoji with a soft shadow in its own outline. The shadow sits 4% of the height lower,
// about 1.8 pixels for a 44 pixel picture, and has to go down first so that the picture covers the
// rest of it.
void Glyph(Image& image, const Image& picture, Vector2 centre, float height) {
    D::DrawSilhouette(image, picture, centre + Vector2(0.0f, height * 0.04f), height,
                      Color::Black().WithAlpha(0.22f));
    D::DrawPicture(image, picture, centre, height);
}

// Takes an index into kRoadY: 0 is the finished level, 1 the one to play, and the rest lie ahead.
// The radius is unscaled, so the caller multiplies it by kRoadScale.
float NodeRadius(int label) {
    return label == 0 ? kDoneNodeRadius : label == 1 ? kCurrentNodeRadius : kAheadNodeRadius;
}

// A fluffy cloud of overlapping discs, its flat foot at `foot`.
void Cloud(Image& image, Vector2 foot, float size) {
    // The shade ellipse is centred lower and is taller than the white one drawn last, so a bluish
    // strip stays visible under the cloud. Offsets are fractions of `size`, so a cloud keeps its
    // shape at any size.
    const Color white = Color::White().WithAlpha(0.92f);
    const Color shade = Color::FromRgb(0xdcecf6, 0.92f);
    D::FillEllipse(image, foot + Vector2(0.0f, -size * 0.18f), {size * 0.95f, size * 0.3f}, shade);
    image.FillCircle(foot.x - size * 0.45f, foot.y - size * 0.32f, size * 0.34f, white);
    image.FillCircle(foot.x + size * 0.05f, foot.y - size * 0.5f, size * 0.46f, white);
    image.FillCircle(foot.x + size * 0.55f, foot.y - size * 0.3f, size * 0.3f, white);
    D::FillEllipse(image, foot + Vector2(0.0f, -size * 0.22f), {size * 0.9f, size * 0.22f}, white);
}

// A hill line across the picture: its top follows a few slow waves.
void Hill(Image& image, float baseY, float amplitude, float phase, Color top, Color bottom) {
    // The two wave weights, 0.6 and 0.4, add up to 1, so the crest stays within `amplitude` of
    // `baseY`: between 404 and 436 for a base of 420 and an amplitude of 16. The second wave runs
    // 2.3 times as fast, which keeps the line from looking like a plain sine.
    std::vector<Vector2> shape;
    const float w = static_cast<float>(image.Width());
    for (int i = 0; i <= 36; ++i) {
        const float x = w * static_cast<float>(i) / 36.0f;
        const float t = x / w * std::numbers::pi_v<float> * 2.0f;
        shape.push_back({x, baseY - amplitude * (0.6f * std::sin(t + phase) +
                                                 0.4f * std::sin(t * 2.3f + phase * 1.7f))});
    }
    // The two bottom corners close the outline, so the hill is filled right down to the picture's
    // edge.
    shape.push_back({w, static_cast<float>(image.Height())});
    shape.push_back({0.0f, static_cast<float>(image.Height())});
    D::FillPolygon(image, shape, top);
    // The gradient is a straight-edged block, so it starts at the lowest point the crest can
    // reach, where it can't spill into the sky between waves. Its first colour is the polygon's
    // own `top`, which hides the join.
    D::FillRoundedGradient(image, 0.0f, baseY + amplitude, w,
                           static_cast<float>(image.Height()) - baseY - amplitude, 0.0f, top,
                           bottom);
}

// A fruit tree: the emoji crown with a few fruit hanging in it.
void Tree(Image& image, const Image& tree, const Image& fruit, Vector2 foot, float height) {
    // Goes under the tree, so the trunk stands on its shadow.
    D::FillEllipse(image, foot + Vector2(0.0f, -height * 0.03f), {height * 0.32f, height * 0.06f},
                   Color::Black().WithAlpha(0.18f));
    // Pictures are placed by their centre, so half the height is taken off to rest the tree's
    // bottom edge on `foot`.
    D::DrawPicture(image, tree, foot + Vector2(0.0f, -height * 0.5f), height);
    // Fruit size and positions are fractions of the tree's height, measured from the foot with up
    // negative. On a tree 64 high a fruit is about 10.9 high, and the first hangs 12.8 left of the
    // foot and 42.2 above it.
    const float f = height * 0.17f;
    for (const Vector2 at :
         {Vector2(-0.2f, -0.66f), Vector2(0.18f, -0.74f), Vector2(0.02f, -0.52f)}) {
        D::DrawPicture(image, fruit, foot + Vector2(at.x * height, at.y * height), f);
    }
}

// Painted strictly from back to front: sky, sun, clouds, hills, road, stones, trees, flowers.
// Nothing is masked, so moving a step changes what covers what.
Image HomeBackgroundPicture(engine::PictureGlyphs& glyphs) {
    const int w = static_cast<int>(kMenuWidth);
    const int h = static_cast<int>(kMenuHeight);
    Image image(w, h);
    const float fw = kMenuWidth;
    D::FillRoundedGradient(image, 0.0f, 0.0f, fw, kMenuHeight * 0.6f, 0.0f,
                           Color::FromRgb(0x5fb6e8), Color::FromRgb(0xc9ecfb));
    // Carries on in the colour the gradient above ends with, so no seam shows at 60% of the
    // height.
    image.FillRect(0.0f, kMenuHeight * 0.6f, fw, kMenuHeight * 0.4f, Color::FromRgb(0xc9ecfb));
    // The sun behind the title, and clouds drifting around it.
    D::FillRadial(image, {96.0f, 250.0f}, 90.0f, Color::FromRgb(0xfff6c0, 0.9f),
                  Color::FromRgb(0xfff6c0, 0.0f));
    image.FillCircle(96.0f, 250.0f, 40.0f, Color::FromRgb(0xffe680));
    Cloud(image, {420.0f, 262.0f}, 70.0f);
    Cloud(image, {150.0f, 330.0f}, 46.0f);
    Cloud(image, {470.0f, 390.0f}, 38.0f);

    // The far hill goes first. Each later one starts lower and is a deeper green, covering the
    // lower part of the one behind it.
    Hill(image, 420.0f, 16.0f, 0.4f, Color::FromRgb(0xa9d98a), Color::FromRgb(0x93cc72));
    Hill(image, 520.0f, 22.0f, 2.1f, Color::FromRgb(0x86c865), Color::FromRgb(0x6fb854));
    Hill(image, 660.0f, 18.0f, 4.0f, Color::FromRgb(0x68b44f), Color::FromRgb(0x4f9a3e));

    // The road: a sandy track climbing into the hills, narrowing as it goes.
    const Vector2 far = Screen(kMenuCentreX, kRoadY[kRoadLabels - 1] + 40.0f);
    const Color sand = Color::FromRgb(0xeed7a0);
    const Color sandEdge = Color::FromRgb(0xc9a76a);
    // The edge colour is laid first and the sand is inset over it, by 4 pixels a side at the far
    // end and 10 at the near end. The strip left over reads as a border that widens towards the
    // viewer, like the road itself, which goes from 32 wide to 204.
    D::FillPolygon(
        image, {{far.x - 16.0f, far.y}, {far.x + 16.0f, far.y}, {372.0f, 960.0f}, {168.0f, 960.0f}},
        sandEdge);
    D::FillPolygon(image,
                   {{far.x - 12.0f, far.y + 2.0f},
                    {far.x + 12.0f, far.y + 2.0f},
                    {362.0f, 960.0f},
                    {178.0f, 960.0f}},
                   sand);
    // A stepping stone in each gap between the levels ahead.
    for (int i = 1; i + 1 < kRoadLabels; ++i) {
        // Worked out with y up, from the top of the lower node to the bottom of the upper one. For
        // i = 1 that is 395 + 58 = 453 and 522 - 36 = 486, so the stone's middle is at 469.5, or
        // 490.5 down the picture. The loop starts at 1 because the gap below the level to play
        // belongs to the fill bar.
        const float below = kRoadY[i] + NodeRadius(i) * kRoadScale[i];
        const float above = kRoadY[i + 1] - NodeRadius(i + 1) * kRoadScale[i + 1];
        const float r = 6.0f * kRoadScale[i + 1];
        const Vector2 at = Screen(kMenuCentreX, (below + above) * 0.5f);
        // The same ellipse 1.5 pixels lower leaves a thin darker rim under the stone.
        D::FillEllipse(image, at + Vector2(0.0f, 1.5f), {r * 1.5f, r}, sandEdge);
        D::FillEllipse(image, at, {r * 1.5f, r}, Color::FromRgb(0xfffaf0));
    }

    // The orchard on both sides of the road, farther trees smaller.
    const std::shared_ptr<const Image> tree = glyphs.Picture("🌳");
    // These pictures are dereferenced without a check, so the glyph source must be able to supply
    // every one of them.
    const std::shared_ptr<const Image> apple = glyphs.Picture("🍎");
    const std::shared_ptr<const Image> pear = glyphs.Picture("🍐");
    const std::shared_ptr<const Image> orange = glyphs.Picture("🍊");
    // Listed by foot, from the highest on the screen to the lowest, so a nearer tree is drawn over
    // a farther one. A new tree belongs at its place in that order.
    Tree(image, *tree, *orange, {150.0f, 432.0f}, 64.0f);
    Tree(image, *tree, *pear, {398.0f, 446.0f}, 70.0f);
    Tree(image, *tree, *apple, {58.0f, 540.0f}, 96.0f);
    Tree(image, *tree, *orange, {476.0f, 560.0f}, 104.0f);
    Tree(image, *tree, *pear, {96.0f, 700.0f}, 128.0f);
    Tree(image, *tree, *apple, {454.0f, 760.0f}, 144.0f);
    Tree(image, *tree, *apple, {40.0f, 910.0f}, 150.0f);
    Tree(image, *tree, *orange, {506.0f, 950.0f}, 150.0f);

    // Flowers in the grass.
    const Color petals[3] = {Color::FromRgb(0xfff7f0), Color::FromRgb(0xffd6e8),
                             Color::FromRgb(0xfff0a0)};
    const Vector2 flowers[] = {{200.0f, 600.0f}, {346.0f, 640.0f}, {126.0f, 800.0f},
                               {418.0f, 850.0f}, {236.0f, 690.0f}, {310.0f, 760.0f},
                               {150.0f, 620.0f}, {392.0f, 700.0f}, {470.0f, 660.0f}};
    for (std::size_t i = 0; i < std::size(flowers); ++i) {
        const Vector2 f = flowers[i];
        // The strip kept clear widens down the screen as the road does. A flower at (236, 690) is
        // 34 from the middle, inside 40 + 270 * 0.2 = 94, and is skipped. One at (126, 800) is 144
        // away, outside 116, and is drawn.
        if (std::abs(f.x - kMenuCentreX) < 40.0f + (f.y - 420.0f) * 0.2f) {
            continue;  // keep the road clear
        }
        for (int p = 0; p < 5; ++p) {
            // Steps of 0.4 pi, or 72 degrees, spread five petals evenly round the flower.
            const float a = static_cast<float>(p) * std::numbers::pi_v<float> * 0.4f;
            image.FillCircle(f.x + 3.2f * std::cos(a), f.y + 3.2f * std::sin(a), 2.6f,
                             petals[i % 3]);
        }
        // Comes after the petals so that it covers the place where they meet.
        image.FillCircle(f.x, f.y, 1.8f, Color::FromRgb(0xf2a516));
    }
    return image;
}

// Paints one bead of the level road, centred in a square image just large enough for its
// surroundings.
Image NodePicture(MenuLooks::Node node) {
    using N = MenuLooks::Node;
    const float r = node == N::Current ? kCurrentNodeRadius
                    : node == N::Done  ? kDoneNodeRadius
                                       : kAheadNodeRadius;
    // The wider margin holds the glow of the level to play; the others need room only for a shadow
    // 4 pixels lower. The images come out 160, 92 and 84 pixels square for current, done and
    // ahead.
    const float pad = node == N::Current ? 22.0f : 6.0f;
    const int size = static_cast<int>(std::ceil(2.0f * (r + pad)));
    Image image(size, size);
    const Vector2 c{static_cast<float>(size) * 0.5f, static_cast<float>(size) * 0.5f};
    if (node == N::Current) {
        D::FillRadial(image, c, r + pad, Color::FromRgb(0xfff3a0, 0.85f),
                      Color::FromRgb(0xfff3a0, 0.0f));
    }
    image.FillCircle(c.x, c.y + 4.0f, r, kShadow);
    image.FillCircle(c.x, c.y, r, Color::White());
    // A bead: a dark rim inside the white one, lit from the middle.
    const auto bead = [&](Color rim, Color light, Color deep) {
        // Each disc is smaller than the one before, leaving 4 pixels of white and then 2 of the
        // dark rim. For a finished level the radii are 40, 36 and 34.
        image.FillCircle(c.x, c.y, r - 4.0f, rim);
        D::FillRadial(image, c, r - 6.0f, light, deep);
    };
    switch (node) {
        case N::Done:
            bead(kLeafDark, Color::FromRgb(0x8fe07a), kLeaf);
            break;
        case N::Current:
            bead(kGoldDark, Color::FromRgb(0xfff1a0), Color::FromRgb(0xf7a928));
            image.FillRing(c.x, c.y, r - 11.0f, 2.0f, Color::White().WithAlpha(0.55f));
            break;
        case N::Ahead:
            bead(kWoodLight, kCream, kCreamDeep);
            break;
    }
    // The highlight goes on after the bead, which would otherwise paint over it.
    D::FillEllipse(image, c + Vector2(-r * 0.3f, -r * 0.5f), {r * 0.36f, r * 0.16f},
                   Color::White().WithAlpha(0.5f));
    return image;
}

// A tick on a small green disc.
Image DoneMarkPicture() {
    Image image(34, 34);
    image.FillCircle(17.0f, 18.5f, 15.0f, kShadow);
    image.FillCircle(17.0f, 17.0f, 15.0f, Color::White());
    image.FillCircle(17.0f, 17.0f, 12.5f, Color::FromRgb(0x2fa33a));
    // Both strokes share the point (15, 22), so their round ends merge into the tick's corner.
    D::FillCapsule(image, {10.5f, 17.5f}, {15.0f, 22.0f}, 2.4f, Color::White());
    D::FillCapsule(image, {15.0f, 22.0f}, {23.5f, 12.0f}, 2.4f, Color::White());
    return image;
}

// The length is the distance between the centres of the two lowest road labels, 395 - 205 = 190,
// so moving either label resizes the track. The groove inset by 3 pixels measures 26 by 184.
Image FillTrackPicture() {
    const float len = kRoadY[1] - kRoadY[0];
    const float w = kFillStickWidth + 12.0f;
    Image image(static_cast<int>(w), static_cast<int>(len));
    image.FillRoundedRect(0.0f, 0.0f, w, len, w * 0.5f, kWoodDark.WithAlpha(0.85f));
    image.FillRoundedRect(3.0f, 3.0f, w - 6.0f, len - 6.0f, w * 0.5f - 3.0f,
                          Color::FromRgb(0x3b2716, 0.9f));
    return image;
}

// Six shorter than the track, which gives 184, the length of its groove, while its width of 20
// leaves 3 pixels free on each side when centred there. Keep the two functions in step.
Image FillBarPicture() {
    const float len = kRoadY[1] - kRoadY[0] - 6.0f;
    const float w = kFillStickWidth;
    Image image(static_cast<int>(w), static_cast<int>(len));
    // Gold at the level to play, green at the one just finished.
    D::FillRoundedGradient(image, 0.0f, 0.0f, w, len, w * 0.5f, Color::FromRgb(0xffd23f),
                           Color::FromRgb(0x6fd35a));
    D::FillCapsule(image, {w * 0.32f, 8.0f}, {w * 0.32f, len - 8.0f}, 2.2f,
                   Color::White().WithAlpha(0.55f));
    return image;
}

// A red ribbon with folded tails; `width` includes the tails.
Image RibbonPicture(float width, float height) {
    Image image(static_cast<int>(width), static_cast<int>(height + 8.0f));
    // The tails hang 14 pixels lower than the band, so the image is a little taller than `height`.
    // For the 430 by 100 ribbon the tail is 55 wide, the band 84 high, and the tails end at 102 in
    // an image 108 high.
    const float tail = height * 0.55f;
    const float top = 4.0f;
    const float band = height - 16.0f;
    for (int side = 0; side < 2; ++side) {
        // The two passes mirror each other: `edge` is the outer end, `inner` the side tucked under
        // the band, and `notch` cuts 35% of the tail's width inwards from the edge.
        const float x0 = side == 0 ? 0.0f : width - tail;
        const float notch = side == 0 ? x0 + tail * 0.35f : x0 + tail * 0.65f;
        const float edge = side == 0 ? x0 : x0 + tail;
        const float inner = side == 0 ? x0 + tail : x0;
        D::FillPolygon(image,
                       {{inner, top + 14.0f},
                        {edge, top + 14.0f},
                        {notch, top + 14.0f + band * 0.5f},
                        {edge, top + 14.0f + band},
                        {inner, top + 14.0f + band}},
                       kRibbonDark);
    }
    // The band starts at 60% of the tail's width, so it overlaps the inner 40% and hides the
    // tails' straight ends. It must therefore be drawn after them.
    const float x = tail * 0.6f;
    const float bw = width - 2.0f * x;
    image.FillRoundedRect(x, top + 3.0f, bw, band, 8.0f, kShadow);
    image.FillRoundedRect(x, top, bw, band, 8.0f, kRibbonDark);
    // Inset by 2 pixels at the top but 3 at the bottom, so the dark red under it shows as a
    // slightly heavier lower edge.
    D::FillRoundedGradient(image, x + 2.0f, top + 2.0f, bw - 4.0f, band - 5.0f, 7.0f,
                           Color::FromRgb(0xf4725b), kRibbon);
    D::FillCapsule(image, {x + 14.0f, top + 9.0f}, {x + bw - 14.0f, top + 9.0f}, 1.6f,
                   Color::White().WithAlpha(0.4f));
    return image;
}

Image CoinPillPicture() {
    constexpr float w = 190.0f;
    constexpr float h = 56.0f;
    Image image(static_cast<int>(w), static_cast<int>(h) + 4);
    // The pill starts 8 pixels in, leaving the coin room to stick out past its left end.
    image.FillRoundedRect(8.0f, 4.0f, w - 8.0f, h - 8.0f, (h - 8.0f) * 0.5f,
                          Color::Black().WithAlpha(0.42f));
    D::FillRoundedFrame(image, 8.0f, 4.0f, w - 8.0f, h - 8.0f, (h - 8.0f) * 0.5f, 2.0f,
                        Color::White().WithAlpha(0.55f));
    // Drawn last, so the coin covers the pill's rounded end and its frame.
    BasketPictures::Coin(image, {h * 0.5f, h * 0.5f}, h * 0.46f);
    return image;
}

Image CoinPicture() {
    Image image(76, 76);
    BasketPictures::Coin(image, {38.0f, 37.0f}, 34.0f);
    return image;
}

// A round button with a picture on it.
Image RoundButtonPicture(const Image& picture, Color light, Color deep) {
    // The image is 4 pixels taller than wide to hold the shadow. The white disc of 36 and the
    // darker one of 32.5 form the rim round the lit face.
    constexpr float r = 36.0f;
    Image image(78, 82);
    const Vector2 c{39.0f, 39.0f};
    image.FillCircle(c.x, c.y + 4.0f, r, kShadow);
    image.FillCircle(c.x, c.y, r, Color::White());
    image.FillCircle(c.x, c.y, r - 3.5f, D::Darker(deep, 0.3f));
    D::FillRadial(image, c + Vector2(-6.0f, -8.0f), r - 5.5f, light, deep);
    D::FillEllipse(image, c + Vector2(-9.0f, -17.0f), {13.0f, 5.5f},
                   Color::White().WithAlpha(0.45f));
    Glyph(image, picture, c, 44.0f);
    return image;
}

Image GreenButtonPicture() {
    constexpr float w = 300.0f;
    constexpr float h = 104.0f;
    // Eight extra rows hold the shadow, so the button's own face ends at 104 in an image 112 high.
    Image image(static_cast<int>(w), static_cast<int>(h) + 8);
    const float r = h * 0.42f;
    image.FillRoundedRect(0.0f, 8.0f, w, h, r, kShadow);
    image.FillRoundedRect(0.0f, 0.0f, w, h, r, Color::White());
    image.FillRoundedRect(3.0f, 3.0f, w - 6.0f, h - 6.0f, r - 3.0f, Color::FromRgb(0x257a25));
    // The gradient stops at 93 while the dark green beneath runs on to 101, leaving a lip of 8
    // pixels that makes the button look thick. At the top the gap is only 2.
    D::FillRoundedGradient(image, 5.0f, 5.0f, w - 10.0f, h - 16.0f, r - 5.0f,
                           Color::FromRgb(0x9be86f), Color::FromRgb(0x43b53a));
    D::FillCapsule(image, {34.0f, 20.0f}, {w - 34.0f, 20.0f}, 6.0f,
                   Color::White().WithAlpha(0.35f));
    return image;
}

// A wooden frame round a cream board, as the board's own panel.
Image PanelPicture(float w, float h) {
    // The shadow's 8 rows are added below the panel, so the image's centre lies 4 pixels under the
    // centre of the panel itself.
    Image image(static_cast<int>(w), static_cast<int>(h) + 8);
    constexpr float r = 30.0f;
    image.FillRoundedRect(0.0f, 8.0f, w, h, r, kShadow);
    image.FillRoundedRect(0.0f, 0.0f, w, h, r, kWoodDark);
    // The layers nest inwards: a 3 pixel dark rim, wood out to 14 pixels, then the cream board
    // with its outline and a fainter line at 22. Corner radii shrink with the inset to keep the
    // curves roughly parallel.
    D::FillRoundedGradient(image, 3.0f, 3.0f, w - 6.0f, h - 6.0f, r - 3.0f, kWoodLight, kWood);
    D::FillRoundedGradient(image, 14.0f, 14.0f, w - 28.0f, h - 28.0f, r - 12.0f, kCream,
                           kCreamDeep);
    D::FillRoundedFrame(image, 14.0f, 14.0f, w - 28.0f, h - 28.0f, r - 12.0f, 2.0f,
                        kWoodDark.WithAlpha(0.6f));
    D::FillRoundedFrame(image, 22.0f, 22.0f, w - 44.0f, h - 44.0f, r - 18.0f, 1.5f,
                        kWoodLight.WithAlpha(0.6f));
    return image;
}

Image CloseButtonPicture() {
    constexpr float r = 30.0f;
    Image image(66, 70);
    const Vector2 c{33.0f, 33.0f};
    image.FillCircle(c.x, c.y + 4.0f, r, kShadow);
    image.FillCircle(c.x, c.y, r, Color::White());
    image.FillCircle(c.x, c.y, r - 3.5f, kRibbonDark);
    D::FillRadial(image, c + Vector2(-5.0f, -7.0f), r - 5.5f, Color::FromRgb(0xff8a70), kRibbon);
    constexpr float k = 10.0f;
    // `s` sets the slope: with y down, -1 draws the stroke rising to the right and 1 the one
    // falling to the right. Each has a dark copy 1.5 pixels lower, drawn before it as its shadow.
    for (int s = -1; s <= 1; s += 2) {
        D::FillCapsule(image, c + Vector2(-k, -k * s + 1.5f), c + Vector2(k, k * s + 1.5f), 4.2f,
                       kRibbonDark);
        D::FillCapsule(image, c + Vector2(-k, -k * s), c + Vector2(k, k * s), 4.2f, Color::White());
    }
    return image;
}

Image RowPlatePicture() {
    const float w = kSettingsRowSize.x;
    const float h = kSettingsRowSize.y;
    // Here the shadow is kept inside the row's size, with no rows added: the light plate ends 4
    // pixels above the bottom and the darker one shows below it. The picture thus matches the size
    // the panel height is computed from.
    Image image(static_cast<int>(w), static_cast<int>(h));
    image.FillRoundedRect(0.0f, 2.0f, w, h - 2.0f, 20.0f, Color::FromRgb(0xd9b98a, 0.7f));
    image.FillRoundedRect(0.0f, 0.0f, w, h - 4.0f, 20.0f, Color::FromRgb(0xfbe9c8));
    D::FillRoundedFrame(image, 0.0f, 0.0f, w, h - 4.0f, 20.0f, 1.5f,
                        Color::FromRgb(0xd2ad78, 0.9f));
    return image;
}

// Rim and highlight are both derived from `tint`, so a badge for a new setting needs one colour
// and a picture.
Image BadgePicture(const Image& picture, Color tint) {
    Image image(64, 64);
    image.FillCircle(32.0f, 34.0f, 29.0f, Color::Black().WithAlpha(0.18f));
    image.FillCircle(32.0f, 32.0f, 29.0f, D::Darker(tint, 0.25f));
    D::FillRadial(image, {28.0f, 27.0f}, 26.5f, D::Lighter(tint, 0.45f), tint);
    Glyph(image, picture, {32.0f, 32.0f}, 38.0f);
    return image;
}

// A switch: green with its knob on the right when on, grey with it on the left when off.
Image SwitchPicture(bool isOn) {
    constexpr float w = 112.0f;
    constexpr float h = 56.0f;
    Image image(static_cast<int>(w), static_cast<int>(h) + 4);
    const Color deep = isOn ? Color::FromRgb(0x2a8a2a) : Color::FromRgb(0x857b6d);
    const Color light = isOn ? Color::FromRgb(0x8fe06a) : Color::FromRgb(0xd3ccc0);
    const Color dark = isOn ? Color::FromRgb(0x3fae3a) : Color::FromRgb(0xaaa194);
    image.FillRoundedRect(0.0f, 0.0f, w, h, h * 0.5f, deep);
    D::FillRoundedGradient(image, 3.0f, 3.0f, w - 6.0f, h - 6.0f, h * 0.5f - 3.0f, dark, light);
    // The knob's centre is half the height in from its end, at 84 when on and 28 when off, which
    // puts it in the middle of the rounded cap.
    const float kx = isOn ? w - h * 0.5f : h * 0.5f;
    image.FillCircle(kx, h * 0.5f + 3.0f, h * 0.5f - 4.0f, Color::Black().WithAlpha(0.25f));
    image.FillCircle(kx, h * 0.5f, h * 0.5f - 4.0f, Color::White());
    image.FillRing(kx, h * 0.5f, h * 0.5f - 4.0f, 1.5f, deep.WithAlpha(0.5f));
    // A mark on the free side: a bar for on, a ring for off.
    const float mx = isOn ? h * 0.55f : w - h * 0.55f;
    if (isOn) {
        image.FillRoundedRect(mx - 2.5f, h * 0.5f - 11.0f, 5.0f, 22.0f, 2.5f, Color::White());
    } else {
        image.FillRing(mx, h * 0.5f, 10.0f, 4.0f, Color::White().WithAlpha(0.9f));
    }
    return image;
}

Image TrophyBurstPicture(const Image& trophy) {
    constexpr int size = 360;
    Image image(size, size);
    const Vector2 c{size * 0.5f, size * 0.5f};
    D::FillRadial(image, c, size * 0.5f, Color::FromRgb(0xfff2a8, 0.75f),
                  Color::FromRgb(0xfff2a8, 0.0f));
    // Rays of light round the trophy, fading out towards their ends.
    Image rays(size, size);
    // Rays start every 360 / 14, about 25.7 degrees, and each spans 0.8 of half a step, about 10.3
    // degrees, so the gaps are wider than the rays. They go on an image of their own so that the
    // fade below leaves the glow already painted untouched.
    constexpr int kRays = 14;
    for (int i = 0; i < kRays; ++i) {
        const float a0 = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / kRays;
        const float a1 = a0 + std::numbers::pi_v<float> / kRays * 0.8f;
        const float len = size * 0.5f;
        D::FillPolygon(rays,
                       {c, c + Vector2(std::cos(a0), std::sin(a0)) * len,
                        c + Vector2(std::cos(a1), std::sin(a1)) * len},
                       Color::FromRgb(0xfff4b8, 0.7f));
    }
    std::uint8_t* px = rays.MutableData();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = (Vector2(static_cast<float>(x), static_cast<float>(y)) - c).Magnitude();
            // Falls from 1 at the centre to 0 at the circle that touches the image's sides. The
            // corners lie farther out and would go negative without the clamp, and a negative
            // float can't be converted to an unsigned byte.
            const float keep = std::clamp(1.0f - d / (size * 0.5f), 0.0f, 1.0f);
            // Pixels are four bytes with alpha last, and only alpha is scaled. Halfway out, at 90
            // pixels, an alpha of 178 becomes 89.
            std::uint8_t& a = px[(static_cast<std::size_t>(y) * size + x) * 4u + 3];
            a = static_cast<std::uint8_t>(static_cast<float>(a) * keep);
        }
    }
    image.Draw(rays, 0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size));
    // The bright core covers the point where all the rays meet, and the trophy then stands on top
    // of it.
    D::FillRadial(image, c, size * 0.26f, Color::White().WithAlpha(0.9f),
                  Color::FromRgb(0xfff6c0, 0.0f));
    Glyph(image, trophy, c, 150.0f);
    return image;
}

Image StarPicture() {
    Image image(70, 70);
    const Vector2 c{35.0f, 37.0f};
    // Shadow, white border, dark gold rim and gold face are stars of shrinking size on nearly the
    // same centre, so each must follow the larger one it leaves showing as an outline.
    D::FillPolygon(image, D::Star(c + Vector2(0.0f, 3.0f), 5, 33.0f, 15.0f), kShadow);
    D::FillPolygon(image, D::Star(c, 5, 33.0f, 15.0f), Color::White());
    D::FillPolygon(image, D::Star(c, 5, 28.0f, 12.5f), kGoldDark);
    D::FillPolygon(image, D::Star(c + Vector2(0.0f, -1.0f), 5, 25.0f, 11.0f), kGold);
    D::FillEllipse(image, c + Vector2(-6.0f, -8.0f), {6.0f, 3.0f}, Color::White().WithAlpha(0.6f));
    return image;
}

}  // namespace

// All the painting happens here, so the cost falls on construction and not on the first time a
// menu is shown. `glyphs` is used only during this call, and each picture asked of it must exist,
// as the results are dereferenced directly.
MenuLooks::MenuLooks(engine::PictureGlyphs& glyphs) {
    homeBackground_ = Make("Home background", HomeBackgroundPicture(glyphs));
    // RoadNode uses the enum's value as the index, so these slots must follow the order of Node's
    // values.
    nodes_[0] = Make("Road node done", NodePicture(Node::Done));
    nodes_[1] = Make("Road node current", NodePicture(Node::Current));
    nodes_[2] = Make("Road node ahead", NodePicture(Node::Ahead));
    doneMark_ = Make("Road done mark", DoneMarkPicture());
    fillTrack_ = Make("Fill track", FillTrackPicture());
    fillBar_ = Make("Fill bar", FillBarPicture());
    ribbons_[0] = Make("Panel ribbon", RibbonPicture(340.0f, 86.0f));
    ribbons_[1] = Make("Title ribbon", RibbonPicture(430.0f, 100.0f));
    coinPill_ = Make("Coin pill", CoinPillPicture());
    coin_ = Make("Coin", CoinPicture());
    settingsButton_ = Make("Settings button",
                           RoundButtonPicture(*glyphs.Picture("⚙️"), Color::FromRgb(0x9fe4f5),
                                              Color::FromRgb(0x2d97c4)));
    greenButton_ = Make("Green button", GreenButtonPicture());
    // One panel is painted for each possible number of rows, stored at rows - 1: heights 272 and
    // 380, before the shadow's 8. Raising kSettingsRowCount to 3 would add one of 488.
    for (int rows = 1; rows <= kSettingsRowCount; ++rows) {
        settingsPanels_.push_back(
            Make("Settings panel " + std::to_string(rows),
                 PanelPicture(kSettingsPanelWidth, SettingsPanelHeight(rows))));
    }
    winPanel_ = Make("Win panel", PanelPicture(kWinPanelSize.x, kWinPanelSize.y));
    closeButton_ = Make("Close button", CloseButtonPicture());
    rowPlate_ = Make("Settings row", RowPlatePicture());
    soundBadge_ = Make("Sound badge", BadgePicture(*glyphs.Picture("🔊"), Color::FromRgb(0x4aa3e0)));
    hapticBadge_ =
        Make("Haptic badge", BadgePicture(*glyphs.Picture("📳"), Color::FromRgb(0xf08a3c)));
    // Slot 0 is off and slot 1 is on, matching the integer values of false and true.
    switches_[0] = Make("Switch off", SwitchPicture(false));
    switches_[1] = Make("Switch on", SwitchPicture(true));
    trophyBurst_ = Make("Trophy", TrophyBurstPicture(*glyphs.Picture("🏆")));
    star_ = Make("Star", StarPicture());
}

// A count outside the painted range takes the nearest panel: 0 gives the one-row panel and 5 the
// two-row one. The reference points into this object, so it must not outlive it.
const Sprite& MenuLooks::SettingsPanel(int rows) const {
    return settingsPanels_.at(static_cast<std::size_t>(std::clamp(rows, 1, kSettingsRowCount) - 1));
}

// A value with no slot throws from at() instead of reading past the end.
const Sprite& MenuLooks::RoadNode(Node node) const {
    return nodes_.at(static_cast<std::size_t>(node));
}

}  // namespace app::scene
