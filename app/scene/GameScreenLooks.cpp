/*
 * Paints the game screen's pictures and hands them out as sprites. The constructor does the
 * painting once: helpers fill an Image, largely from the layout's sizes, PixelSprite turns it into
 * a named sprite, and the accessors later just look sprites up by number. Goal pictures are
 * composed from the board's looks, so they match the pieces in play, while several icons come from
 * glyph pictures. Painting runs back to front with y growing downwards, typically shadow, rim,
 * face and then highlights.
 */
#include "app/scene/GameScreenLooks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "app/scene/BoardLooks.h"
#include "app/scene/GameScreenLayout.h"
#include "app/scene/GameScreenPictures.h"
#include "app/scene/PictureDrawing.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/render/TextPicture.h"

namespace app::scene {

namespace {

using engine::Color;
using engine::Image;
using engine::Sprite;
using engine::Vector2;
using D = PictureDrawing;
using P = GameScreenPictures;

const Color kInk = Color::FromRgb(0x5b3414);
const Color kInkSoft = Color::FromRgb(0x8a5a2b);

// The board's blocker pictures, at the size of a cell: boxes with their fittings, whole ice,
// crossed chains with their padlock, both layers of jelly.
Image BlockerPicture(const BoardLooks& board, game::BlockerType type) {
    const Image& cell = *board.Crate(1).Picture();
    const int w = cell.Width();
    const int h = cell.Height();
    Image image(w, h);
    const Vector2 c{static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f};
    // Stretches a layer to the whole image, so layers of another size still line up with the crate
    // that set it.
    auto over = [&image, w, h](const Sprite& sprite) {
        image.Draw(*sprite.Picture(), 0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
    };
    // A box gets the crate for its hit points and one band fewer than them: box(1) has none,
    // box(3) draws bands 0 and 1. The modulo starts the bands over if a box needs more than
    // kCrateBands.
    auto box = [&](int hp) {
        over(board.Crate(hp));
        for (int i = 0; i < hp - 1; ++i) {
            over(board.CrateBand(i % BoardLooks::kCrateBands));
        }
    };
    switch (type) {
        case game::BlockerType::BoxH1:
            box(1);
            break;
        case game::BlockerType::BoxH2:
            box(2);
            break;
        case game::BlockerType::BoxH3:
            box(3);
            break;
        case game::BlockerType::BoxH4:
            box(4);
            break;
        case game::BlockerType::Ice:
            over(board.Ice(2));
            break;
        case game::BlockerType::Gelatin:
            // Layer 1 goes down first, so layer 0 lies over it.
            over(board.Jelly(1));
            over(board.Jelly(0));
            break;
        case game::BlockerType::Chain: {
            image.FillRoundedRect(2.0f, 2.0f, static_cast<float>(w) - 4.0f,
                                  static_cast<float>(h) - 4.0f, 8.0f, Color::FromRgb(0xdfe6ec));
            for (const float turn : {45.0f, -45.0f}) {
                // The strand's size is read after turning, since rotation can change the picture's
                // height. The lock is drawn after the loop so that it covers the crossing.
                const Image strand = P::Rotated(*board.ChainStrand().Picture(), turn);
                D::DrawPicture(image, strand, c, static_cast<float>(strand.Height()) * 0.95f);
            }
            const Image& lock = *board.Padlock().Picture();
            D::DrawPicture(image, lock, c, static_cast<float>(lock.Height()));
            break;
        }
    }
    return image;
}

// A goal picture: the board's picture shrunk onto a square of the goal's size.
Image GoalPicture(const Image& picture) {
    const int size = static_cast<int>(kGoalPictureSize);
    Image image(size, size);
    D::DrawPicture(image, picture, {kGoalPictureSize * 0.5f, kGoalPictureSize * 0.5f},
                   kGoalPictureSize);
    return image;
}

// Shadow and body are both 52 high in a 54-high image; the shadow starts 2 lower, so a 2-pixel
// strip of it shows below the body. The face is inset by 1.5 on each side (1.5 + 49 = 50.5,
// against the body's 52) and its radius shrinks by the same 1.5, from 12 to 10.5, which keeps the
// rim even round the corners. The pills and panels below work alike, so an inset, its size and its
// radius change together.
Image GoalTilePicture() {
    const float w = kGoalTileSize.x;
    const float h = kGoalTileSize.y;
    Image image(static_cast<int>(w), static_cast<int>(h));
    image.FillRoundedRect(0.0f, 2.0f, w, h - 2.0f, 12.0f, Color::Black().WithAlpha(0.3f));
    image.FillRoundedRect(0.0f, 0.0f, w, h - 2.0f, 12.0f, Color::FromRgb(0xc9a56c));
    D::FillRoundedGradient(image, 1.5f, 1.5f, w - 3.0f, h - 5.0f, 10.5f, Color::FromRgb(0xfffaea),
                           Color::FromRgb(0xf0dcb2));
    return image;
}

// Half the height as radius gives fully round ends: 11 for the 22-high badge, then 9.5 for the
// fill, which is 19 high.
Image CountBadgePicture() {
    const float w = kGoalCountSize.x;
    const float h = kGoalCountSize.y;
    Image image(static_cast<int>(w), static_cast<int>(h));
    image.FillRoundedRect(0.0f, 0.0f, w, h, h * 0.5f, Color::FromRgb(0xfff3d6));
    image.FillRoundedRect(1.5f, 1.5f, w - 3.0f, h - 3.0f, h * 0.5f - 1.5f,
                          Color::FromRgb(0x7a2e1a));
    return image;
}

// Measures are fractions of `size`, so the mark keeps its shape at any scale. At 96 the disc has
// radius 44.16 and its centre is raised to y = 46.08; the shadow, 2.88 lower, ends at 93.12, still
// inside the picture.
Image CheckPicture(int size) {
    const float s = static_cast<float>(size);
    Image image(size, size);
    const Vector2 c{s * 0.5f, s * 0.5f - s * 0.02f};
    const float r = s * 0.46f;
    image.FillCircle(c.x, c.y + s * 0.03f, r, Color::Black().WithAlpha(0.3f));
    image.FillCircle(c.x, c.y, r, Color::FromRgb(0xffffff));
    image.FillCircle(c.x, c.y, r - s * 0.045f, Color::FromRgb(0x1d7d3c));
    D::FillRadial(image, c - Vector2(s * 0.06f, s * 0.08f), r - s * 0.06f, Color::FromRgb(0x8cf0a6),
                  Color::FromRgb(0x2aa552));
    const Vector2 a = c + Vector2(-0.22f * s, 0.0f);
    const Vector2 b = c + Vector2(-0.06f * s, 0.17f * s);
    const Vector2 e = c + Vector2(0.24f * s, -0.17f * s);
    const float t = 0.07f * s;
    const Vector2 drop{0.0f, 0.025f * s};
    // Both shadow strokes go down before either white one. Drawn stroke by stroke, the second
    // shadow would darken the first white stroke near b, where they join.
    D::FillCapsule(image, a + drop, b + drop, t, Color::FromRgb(0x145c2b, 0.6f));
    D::FillCapsule(image, b + drop, e + drop, t, Color::FromRgb(0x145c2b, 0.6f));
    D::FillCapsule(image, a, b, t, Color::White());
    D::FillCapsule(image, b, e, t, Color::White());
    return image;
}

Image CoinPillPicture() {
    const float w = kCoinPillSize.x;
    const float h = kCoinPillSize.y;
    Image image(static_cast<int>(w), static_cast<int>(h));
    image.FillRoundedRect(0.0f, 2.0f, w, h - 2.0f, (h - 2.0f) * 0.5f,
                          Color::Black().WithAlpha(0.3f));
    image.FillRoundedRect(0.0f, 0.0f, w, h - 2.0f, (h - 2.0f) * 0.5f, P::kWoodEdge);
    D::FillRoundedGradient(image, 2.0f, 2.0f, w - 4.0f, h - 6.0f, (h - 6.0f) * 0.5f,
                           Color::FromRgb(0x4a2f1b), Color::FromRgb(0x2e1b0e));
    return image;
}

// The centre sits 1.5 above the middle and the radius is 2 short of half the size, which makes
// room for the shadow 2.5 below. At size 50 the rim spans y = 0.5 to 46.5 and the shadow ends at
// 49.
Image RoundButtonPicture(int size, Color light, Color deep, Color rim) {
    const float s = static_cast<float>(size);
    Image image(size, size);
    const Vector2 c{s * 0.5f, s * 0.5f - 1.5f};
    const float r = s * 0.5f - 2.0f;
    image.FillCircle(c.x, c.y + 2.5f, r, Color::Black().WithAlpha(0.32f));
    image.FillCircle(c.x, c.y, r, rim);
    D::FillRadial(image, c - Vector2(0.0f, r * 0.25f), r - 2.5f, light, deep);
    D::FillEllipse(image, c - Vector2(0.0f, r * 0.5f), {r * 0.55f, r * 0.22f},
                   Color::White().WithAlpha(0.3f));
    return image;
}

Image RestartIconPicture(int size) {
    Image image(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    // The same 280-degree arrow is drawn twice, wide and dark, then narrow and white, so the dark
    // one remains as an outline. At size 32 the widths are 5.12 and 3.2.
    P::CircleArrow(image, c, s * 0.33f, 200.0f, 480.0f, s * 0.16f, Color::FromRgb(0x1c4a2c, 0.8f));
    P::CircleArrow(image, c, s * 0.33f, 200.0f, 480.0f, s * 0.1f, Color::White());
    return image;
}

Image BoosterBarPicture() {
    const float w = kScreenWidth;
    const float h = kBoosterBarHeight;
    Image image(static_cast<int>(w), static_cast<int>(h));
    // The plate is 130 high in a 100-high image, so its lower rounded corners fall outside and the
    // bar runs straight off the bottom edge. Face and frame overshoot to match: 3 + 124 and 7 +
    // 116 end 3 and 7 short of the plate's own bottom.
    image.FillRoundedRect(0.0f, 0.0f, w, h + 30.0f, 22.0f, P::kWoodDeep);
    D::FillRoundedGradient(image, 3.0f, 3.0f, w - 6.0f, h + 24.0f, 19.0f, P::kWoodLight, P::kWood);
    D::FillRoundedFrame(image, 7.0f, 7.0f, w - 14.0f, h + 16.0f, 15.0f, 1.5f,
                        P::kWoodEdge.WithAlpha(0.7f));
    D::FillEllipse(image, {w * 0.5f, 9.0f}, {w * 0.38f, 3.0f}, Color::White().WithAlpha(0.15f));
    return image;
}

// Light greys, so the affordable and unaffordable colours tint them.
Image BoosterBackPicture() {
    const float s = kBoosterSize;
    Image image(static_cast<int>(s), static_cast<int>(s));
    const float body = s - 4.0f;
    image.FillRoundedRect(0.0f, 4.0f, s, body, 20.0f, Color::Black().WithAlpha(0.35f));
    image.FillRoundedRect(0.0f, 0.0f, s, body, 20.0f, Color::FromRgb(0x7d7d7d));
    D::FillRoundedGradient(image, 3.0f, 3.0f, s - 6.0f, body - 6.0f, 17.0f,
                           Color::FromRgb(0xffffff), Color::FromRgb(0xcfcfcf));
    D::FillRoundedFrame(image, 3.0f, 3.0f, s - 6.0f, body - 6.0f, 17.0f, 2.0f,
                        Color::White().WithAlpha(0.8f));
    D::FillEllipse(image, {s * 0.5f, 13.0f}, {s * 0.33f, 5.0f}, Color::White().WithAlpha(0.6f));
    return image;
}

Image PricePlatePicture() {
    const float w = kPricePlateSize.x;
    const float h = kPricePlateSize.y;
    Image image(static_cast<int>(w), static_cast<int>(h));
    image.FillRoundedRect(0.0f, 2.0f, w, h - 2.0f, (h - 2.0f) * 0.5f,
                          Color::Black().WithAlpha(0.35f));
    image.FillRoundedRect(0.0f, 0.0f, w, h - 2.0f, (h - 2.0f) * 0.5f, Color::FromRgb(0x6e6e6e));
    D::FillRoundedGradient(image, 2.0f, 2.0f, w - 4.0f, h - 6.0f, (h - 6.0f) * 0.5f,
                           Color::FromRgb(0xffffff), Color::FromRgb(0xe2e2e2));
    return image;
}

Image CoinPicture(float diameter) {
    // Rounding up and adding 2 leaves a margin for fractional diameters too: 34 gives a 36-pixel
    // picture with a coin of radius 16 centred at (18, 17), one pixel above the middle.
    const int size = static_cast<int>(std::ceil(diameter)) + 2;
    Image image(size, size);
    P::Coin(image, {static_cast<float>(size) * 0.5f, static_cast<float>(size) * 0.5f - 1.0f},
            diameter * 0.5f - 1.0f);
    return image;
}

// The swap: two arrows chasing each other round an apple and a lemon.
Image SwapIconPicture(engine::PictureGlyphs& glyphs, int size) {
    Image image(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    const float r = s * 0.36f;
    // The arcs start 180 degrees apart and sweep 130 each, which leaves a 50-degree gap between
    // the end of one and the start of the other.
    for (const float from : {200.0f, 20.0f}) {
        P::CircleArrow(image, c, r, from, from + 130.0f, s * 0.13f,
                       Color::FromRgb(0x16425e, 0.85f));
        P::CircleArrow(image, c, r, from, from + 130.0f, s * 0.08f, Color::White());
    }
    P::Glyph(image, *glyphs.Picture("🍎"), c + Vector2(-s * 0.2f, -s * 0.17f), s * 0.42f);
    P::Glyph(image, *glyphs.Picture("🍋"), c + Vector2(s * 0.2f, s * 0.17f), s * 0.42f);
    return image;
}

Image PopupBackPicture(Vector2 size) {
    Image image(static_cast<int>(size.x), static_cast<int>(size.y));
    const float w = size.x;
    // `h` leaves out the 4-pixel strip kept for the shadow, and the insets count from it: the face
    // at 3 loses 6, the frame at 7 loses 14, with radii 22, 19 and 15 to keep the corners
    // concentric.
    const float h = size.y - 4.0f;
    image.FillRoundedRect(0.0f, 4.0f, w, h, 22.0f, Color::Black().WithAlpha(0.35f));
    image.FillRoundedRect(0.0f, 0.0f, w, h, 22.0f, Color::FromRgb(0xb97a10));
    D::FillRoundedGradient(image, 3.0f, 3.0f, w - 6.0f, h - 6.0f, 19.0f, Color::FromRgb(0xfffbef),
                           Color::FromRgb(0xf5dfad));
    D::FillRoundedFrame(image, 7.0f, 7.0f, w - 14.0f, h - 14.0f, 15.0f, 1.5f,
                        Color::FromRgb(0xd9ad5b, 0.8f));
    return image;
}

Image CloseButtonPicture(int size) {
    Image image = RoundButtonPicture(size, Color::FromRgb(0xff8a70), Color::FromRgb(0xd8352a),
                                     Color::FromRgb(0x7e1a12));
    const float s = static_cast<float>(size);
    // This repeats RoundButtonPicture's centre, 1.5 above the middle; if the offset changes there
    // it has to change here, or the cross drifts off the disc's centre.
    const Vector2 c{s * 0.5f, s * 0.5f - 1.5f};
    const float k = s * 0.17f;
    D::FillCapsule(image, c + Vector2(-k, -k), c + Vector2(k, k), s * 0.07f, Color::White());
    D::FillCapsule(image, c + Vector2(-k, k), c + Vector2(k, -k), s * 0.07f, Color::White());
    return image;
}

// Uses PopupBackPicture's insets at the banner's size, with the colours left to the caller, so the
// two fail panels differ in colour alone.
Image PanelBackPicture(Color rim, Color top, Color bottom, Color line) {
    const float w = kBannerSize.x;
    const float h = kBannerSize.y - 4.0f;
    Image image(static_cast<int>(kBannerSize.x), static_cast<int>(kBannerSize.y));
    image.FillRoundedRect(0.0f, 4.0f, w, h, 22.0f, Color::Black().WithAlpha(0.38f));
    image.FillRoundedRect(0.0f, 0.0f, w, h, 22.0f, rim);
    D::FillRoundedGradient(image, 3.0f, 3.0f, w - 6.0f, h - 6.0f, 19.0f, top, bottom);
    D::FillRoundedFrame(image, 7.0f, 7.0f, w - 14.0f, h - 14.0f, 15.0f, 1.5f, line);
    D::FillEllipse(image, {w * 0.5f, 12.0f}, {w * 0.4f, 4.0f}, Color::White().WithAlpha(0.18f));
    return image;
}

Image PillButtonPicture(Vector2 size, Color top, Color bottom, Color rim) {
    Image image(static_cast<int>(size.x), static_cast<int>(size.y));
    const float w = size.x;
    const float h = size.y - 4.0f;
    // The radius follows the height: a 70-high button has a 66-high body and radius 27.72, the
    // 26-high lock ribbon 22 and 9.24. It has to stay above 2.5, or the inner radius below turns
    // negative.
    const float r = h * 0.42f;
    image.FillRoundedRect(0.0f, 4.0f, w, h, r, Color::Black().WithAlpha(0.35f));
    image.FillRoundedRect(0.0f, 0.0f, w, h, r, rim);
    D::FillRoundedGradient(image, 2.5f, 2.5f, w - 5.0f, h - 5.0f, r - 2.5f, top, bottom);
    D::FillEllipse(image, {w * 0.5f, h * 0.24f}, {w * 0.36f, h * 0.12f},
                   Color::White().WithAlpha(0.35f));
    return image;
}

const char* BoosterName(game::BoosterType type) {
    switch (type) {
        case game::BoosterType::Hammer:
            return "Hammer";
        case game::BoosterType::Sort:
            return "Sort";
        case game::BoosterType::SwapFruit:
            return "Swap Fruit";
    }
    return "";
}

}  // namespace

GameScreenLooks::GameScreenLooks(engine::PictureGlyphs& glyphs, const BoardLooks& board) {
    movesPlate_ = Plate("Moves plate", kMovesPlateSize);
    {
        // The slot spans 44 to 108 from the plate's top. With that top at y = 956 on the canvas,
        // its middle is 956 - 76 = 880, the height of kGoalRowAt. Its width of 288 holds five goal
        // tiles: 5 * 54 plus four gaps of 4 make 286. Moving the row or resizing the tiles means
        // moving this slot too.
        Image plate = P::WoodPlate(kGoalPlateSize);
        // The slot the goals stand in.
        D::FillRoundedGradient(plate, 8.0f, 44.0f, kGoalPlateSize.x - 16.0f, 64.0f, 12.0f,
                               Color::FromRgb(0x3b2414, 0.8f), Color::FromRgb(0x5a3a22, 0.7f));
        goalPlate_ = P::PixelSprite("Goal plate", std::move(plate));
    }
    goalTile_ = P::PixelSprite("Goal tile", GoalTilePicture());
    for (int kind = 0; kind < game::kFruitKindCount; ++kind) {
        goalFruit_[kind] =
            P::PixelSprite("Goal fruit " + std::to_string(kind),
                           GoalPicture(*board.Fruit(kind, game::kTopGrade).Picture()));
    }
    // The index is the blocker type's numeric value, and GoalBlocker looks it up by the same code.
    // The enum therefore has to run from 0 without gaps; a value with no case in BlockerPicture
    // would get a picture with nothing drawn on it.
    for (int code = 0; code < kBlockerKindCount; ++code) {
        goalBlockers_[code] = P::PixelSprite(
            "Goal blocker " + std::to_string(code),
            GoalPicture(BlockerPicture(board, static_cast<game::BlockerType>(code))));
    }
    countBadge_ = P::PixelSprite("Count badge", CountBadgePicture());
    check_ = P::PixelSprite("Check", CheckPicture(96));

    coinPill_ = P::PixelSprite("Coin pill", CoinPillPicture());
    coin_ = P::PixelSprite("Coin", CoinPicture(34.0f));
    roundButton_ = P::PixelSprite(
        "Round button",
        RoundButtonPicture(static_cast<int>(kRoundButtonSize), Color::FromRgb(0x8ff0b0),
                           Color::FromRgb(0x2e9e58), Color::FromRgb(0x17562f)));
    settingsIcon_ =
        P::PixelSprite("Settings icon", P::GlyphPicture(*glyphs.Picture("⚙️"), 30.0f));
    restartIcon_ = P::PixelSprite("Restart icon", RestartIconPicture(32));

    boosterBar_ = P::PixelSprite("Booster bar", BoosterBarPicture());
    boosterBack_ = P::PixelSprite("Booster back", BoosterBackPicture());
    // Icons are stored by named type, so their order here is free, unlike the captions below,
    // which go by number.
    boosterIcons_[static_cast<int>(game::BoosterType::Hammer)] =
        P::PixelSprite("Hammer icon", P::GlyphPicture(*glyphs.Picture("🔨"), 54.0f));
    boosterIcons_[static_cast<int>(game::BoosterType::Sort)] =
        P::PixelSprite("Sort icon", P::GlyphPicture(*glyphs.Picture("🪄"), 54.0f));
    boosterIcons_[static_cast<int>(game::BoosterType::SwapFruit)] =
        P::PixelSprite("Swap icon", SwapIconPicture(glyphs, 60));
    pricePlate_ = P::PixelSprite("Price plate", PricePlatePicture());
    smallCoin_ = P::PixelSprite("Small coin", CoinPicture(22.0f));
    {
        // The shade's height of 80 and radius of 20 match the body in BoosterBackPicture, and its
        // frame matches the face there, so the button is covered while its drop shadow stays
        // undimmed. Change both together.
        Image shade(static_cast<int>(kBoosterSize), static_cast<int>(kBoosterSize));
        // A cool slate, so a locked button reads the same whatever colour its price gives it.
        shade.FillRoundedRect(0.0f, 0.0f, kBoosterSize, kBoosterSize - 4.0f, 20.0f,
                              Color::FromRgb(0x2b313b, 0.78f));
        D::FillRoundedFrame(shade, 3.0f, 3.0f, kBoosterSize - 6.0f, kBoosterSize - 10.0f, 17.0f,
                            1.5f, Color::FromRgb(0x8c97a6, 0.6f));
        lockShade_ = P::PixelSprite("Lock shade", std::move(shade));
    }
    padlock_ = P::PixelSprite("Padlock", P::GlyphPicture(*glyphs.Picture("🔒"), 38.0f));
    lockRibbon_ = P::PixelSprite(
        "Lock ribbon", PillButtonPicture({84.0f, 26.0f}, Color::FromRgb(0x5a3a22),
                                         Color::FromRgb(0x3b2414), Color::FromRgb(0xe0b25a)));

    popupBack_ = P::PixelSprite("Popup back", PopupBackPicture(kBannerSize));
    iconDisc_ = P::PixelSprite(
        "Icon disc", RoundButtonPicture(80, Color::FromRgb(0xa6e6ff), Color::FromRgb(0x2a86d0),
                                        Color::FromRgb(0x1b4f86)));
    // Rows must follow the numeric order of BoosterType: the loop casts the row number to a type
    // and takes the heading from BoosterName, so a reordered enum would put a booster's name over
    // another one's hint.
    const char* hints[3][2] = {{"Tap a fruit or a blocker", "to smash it."},
                               {"Every fruit lines up", "by kind and grade."},
                               {"Tap a fruit: all of its kind", "turn into one your goals need."}};
    for (int i = 0; i < 3; ++i) {
        const auto type = static_cast<game::BoosterType>(i);
        boosterCaptions_[i] = P::PixelSprite(std::string(BoosterName(type)) + " caption",
                                             Caption({{BoosterName(type), 28, true, kInk},
                                                      {hints[i][0], 17, false, kInkSoft},
                                                      {hints[i][1], 17, false, kInkSoft}}));
    }
    closeButton_ = P::PixelSprite("Close button", CloseButtonPicture(40));

    outOfMovesBack_ =
        P::PixelSprite("Out of moves back",
                       PanelBackPicture(Color::FromRgb(0x6e1b14), Color::FromRgb(0xf47a5c),
                                        Color::FromRgb(0xc7392a), Color::FromRgb(0xffc2ad, 0.6f)));
    noMergeBack_ =
        P::PixelSprite("No merge back",
                       PanelBackPicture(Color::FromRgb(0x271f5c), Color::FromRgb(0x8f80f0),
                                        Color::FromRgb(0x4f3eb4), Color::FromRgb(0xd2c9ff, 0.6f)));
    offerButton_ = P::PixelSprite(
        "Offer button", PillButtonPicture({134.0f, 70.0f}, Color::FromRgb(0x9af08a),
                                          Color::FromRgb(0x35a646), Color::FromRgb(0x16562a)));
    retryButton_ = P::PixelSprite(
        "Retry button", PillButtonPicture({100.0f, 70.0f}, Color::FromRgb(0xffd36e),
                                          Color::FromRgb(0xf08a1a), Color::FromRgb(0x7e420a)));
}

Sprite GameScreenLooks::Plate(const std::string& name, engine::Vector2 size) {
    return P::PixelSprite(name, P::WoodPlate(size));
}

// A number outside the range throws std::out_of_range; a negative one becomes a huge std::size_t
// and fails the same check. The reference points into this object and lasts no longer than it
// does. The three lookups below behave alike.
const Sprite& GameScreenLooks::GoalFruit(int kind) const {
    return goalFruit_.at(static_cast<std::size_t>(kind));
}

const Sprite& GameScreenLooks::GoalBlocker(int code) const {
    return goalBlockers_.at(static_cast<std::size_t>(code));
}

const Sprite& GameScreenLooks::BoosterIcon(game::BoosterType type) const {
    return boosterIcons_.at(static_cast<std::size_t>(type));
}

const Sprite& GameScreenLooks::BoosterCaption(game::BoosterType type) const {
    return boosterCaptions_.at(static_cast<std::size_t>(type));
}

// Works in two passes, because the image can't be made until the widest line and the total height
// are known.
Image GameScreenLooks::Caption(const std::vector<Line>& lines, int gap) {
    std::vector<Image> set;
    int width = 0;
    int height = 0;
    for (const Line& line : lines) {
        // A picture is stored for each line even if it comes out empty, so set[i] and lines[i]
        // stay in step below.
        set.push_back(engine::TextPicture::Render(line.text, line.pixelSize, line.bold));
        width = std::max(width, set.back().Width());
        // The gap is added for each line after the first: heights 30, 20 and 20 with a gap of 4
        // give 78.
        height += set.back().Height() + (set.size() > 1 ? gap : 0);
    }
    // With no lines, or just empty ones, a side could be 0, so each is held to at least 1 pixel.
    Image image(std::max(width, 1), std::max(height, 1));
    float y = 0.0f;
    for (std::size_t i = 0; i < set.size(); ++i) {
        const Image& part = set[i];
        if (!part.Empty()) {
            // The line's colour is applied here, as Render isn't given one. Every line starts at x
            // = 0, so shorter ones align left.
            image.Draw(part, 0.0f, y, static_cast<float>(part.Width()),
                       static_cast<float>(part.Height()), lines[i].color);
        }
        // An empty line still moves the next one down by the gap, as the height above allows for.
        // In the example of 30, 20 and 20 the lines start at 0, 34 and 58.
        y += static_cast<float>(part.Height() + gap);
    }
    return image;
}

}  // namespace app::scene
