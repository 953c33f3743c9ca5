/*
 * Paints the board's pictures in code and keeps them as finished sprites. The constructor does all
 * the drawing: the picture functions fill an Image with layered shapes, back to front, and Make or
 * MakeCell wraps it as a sprite sized by its pixels or to a fixed number of units. After that the
 * accessors only look sprites up and return references to members, which last as long as the
 * BoardLooks object. Most shapes are laid out in pixels against a cell of kCell pixels, so their
 * fixed offsets assume a cell of about that size.
 */
#include "app/scene/BoardLooks.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/scene/BasketPictures.h"
#include "app/scene/BoardLayout.h"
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

// One cell in pixels.
const int kCell = static_cast<int>(std::lround(kPixelsPerUnit));
// Comes after kCell because it is computed from it, and constants in one file are initialised in
// the order they are defined. 960 / 17 gives 56.47 pixels per unit, so a cell is rounded to 56.
const float kC = static_cast<float>(kCell);

// One fruit kind: the name labels its sprites, the glyph is the text looked up in PictureGlyphs,
// and the colour serves both as the tile's hue and as the answer of KindColor. A kind's number is
// its row in kKinds.
struct Kind {
    const char* name;
    const char* glyph;
    std::uint32_t color;
};

// Each kind a glyph of its own on a tile of its own hue, so kinds differ in shape and colour.
// The coconut's tile is sea blue: brown would read as a crate.
constexpr Kind kKinds[game::kFruitKindCount] = {
    {"apple", "🍎", 0xe8493f},    {"tangerine", "🍊", 0xf7952f},  {"lemon", "🍋", 0xf4cf3a},
    {"pear", "🍐", 0xb4d235},     {"watermelon", "🍉", 0x45a94c}, {"blueberries", "🫐", 0x3f7ce0},
    {"grapes", "🍇", 0x8d58d2},   {"peach", "🍑", 0xf27fb2},      {"coconut", "🥥", 0x38c0e4},
    {"cherries", "🍒", 0x3a4680},
};

// Tile side by grade, as a share of the cell.
constexpr float kGradeSize[game::kTopGrade] = {0.70f, 0.82f, 0.94f};

const Color kShadow = Color::Black().WithAlpha(0.28f);
const Color kGold = Color::FromRgb(0xffd23f);
const Color kGoldDark = Color::FromRgb(0xb97a10);
const Color kSteel = Color::FromRgb(0x9ba7b3);
const Color kSteelDark = Color::FromRgb(0x46505b);
const Color kSteelLight = Color::FromRgb(0xdde4ea);

Sprite Make(std::string name, Image image) {
    return Sprite::FromPixelsPerUnit(
        std::move(name), std::make_shared<const Image>(std::move(image)), kPixelsPerUnit);
}

// Made to the size of a cell, whatever its pixels: tiles and blocker looks must cover it.
Sprite MakeCell(std::string name, Image image, float units = 1.0f) {
    // The square size is imposed on the picture, so one that isn't square would be stretched.
    return Sprite(std::move(name), std::make_shared<const Image>(std::move(image)), {units, units});
}

// Draws a glyph with a soft shadow 1.5 pixels below it. The silhouette has to go first, or it
// would darken the glyph itself.
void Glyph(Image& image, const Image& picture, Vector2 centre, float height) {
    D::DrawSilhouette(image, picture, centre + Vector2(0.0f, 1.5f), height,
                      Color::Black().WithAlpha(0.25f));
    D::DrawPicture(image, picture, centre, height);
}

// Draws one fruit tile: shadow, body, glyph and one pip per grade. Grades count from 1, as the
// size table is read at grade - 1. Sizes and corners are rounded to whole pixels for crisp edges:
// grade 1 gives s = 39, x = 9, y = 8, and grade 3 gives s = 53, x = 2, y = 1.
Image FruitPicture(const Image& glyph, Color color, int grade) {
    Image image(kCell, kCell);
    const float s = std::round(kC * kGradeSize[grade - 1]);
    const float x = std::round((kC - s) * 0.5f);
    const float y = std::round((kC - s) * 0.5f) - 1.0f;
    const float r = s * 0.24f;
    image.FillRoundedRect(x, y + 2.5f, s, s, r, kShadow);
    // The dark body has the full height and the gradient over it is 3 pixels shorter, which leaves
    // a dark lip at the foot and makes the tile look thick.
    image.FillRoundedRect(x, y, s, s, r, D::Darker(color, 0.35f));
    D::FillRoundedGradient(image, x, y, s, s - 3.0f, r, D::Lighter(color, 0.25f), color);
    // The gold rim marks the top grade alone, and follows the gradient's shorter outline so the
    // lip stays visible.
    if (grade == game::kTopGrade) {
        D::FillRoundedFrame(image, x, y, s, s - 3.0f, r, 2.0f, kGold);
    }
    D::FillEllipse(image, {x + s * 0.32f, y + s * 0.17f}, {s * 0.2f, s * 0.075f},
                   Color::White().WithAlpha(0.4f));
    Glyph(image, glyph, {kC * 0.5f, y + s * 0.45f}, std::round(s * 0.72f));

    // The pips sit on a dark pill at the tile's foot, readable on every colour.
    constexpr float kPip = 3.0f;
    constexpr float kPitch = 8.0f;
    // Grows by one pitch per pip: 11, 19 and 27 pixels for grades 1 to 3. That leaves 2.5 pixels
    // between the outer pips and the pill's ends.
    const float pillW = kPitch * static_cast<float>(grade) + 3.0f;
    // Puts the pill's lower edge half a pixel above the tile's foot, whatever the tile's size.
    const float cy = y + s - 5.0f;
    image.FillRoundedRect(kC * 0.5f - pillW * 0.5f, cy - 4.5f, pillW, 9.0f, 4.5f,
                          Color::Black().WithAlpha(0.5f));
    for (int i = 0; i < grade; ++i) {
        // Centres the row of pips on the cell: grade 2 puts them at x = 24 and 32, grade 3 at 20,
        // 28 and 36.
        const float cx = kC * 0.5f + (static_cast<float>(i) - (grade - 1) * 0.5f) * kPitch;
        image.FillCircle(cx, cy, kPip, Color::White());
    }
    return image;
}

// Draws a round badge from discs of shrinking radius, each leaving a ring of the one before: dark
// gold, gold, then a face shaded from light to deep. The flag chooses between arrow heads and a
// starburst behind the glyph.
Image PowerUpPicture(const Image& glyph, Color light, Color deep, bool arrows) {
    Image image(kCell, kCell);
    // One pixel above the middle, which leaves room for the shadow: its lowest point is 27 + 2.5 +
    // 25.76 = 55.26, still inside the 56-pixel canvas.
    const Vector2 c{kC * 0.5f, kC * 0.5f - 1.0f};
    const float r = kC * 0.46f;
    image.FillCircle(c.x, c.y + 2.5f, r, kShadow);
    image.FillCircle(c.x, c.y, r, kGoldDark);
    image.FillCircle(c.x, c.y, r - 1.5f, kGold);
    D::FillRadial(image, c, r - 4.5f, light, deep);
    if (arrows) {
        // Four heads pointing out along the row and the column the blast sweeps.
        for (int i = 0; i < 4; ++i) {
            // Quarter turns from the top: i = 0 gives the direction (0, -1), which is up as y
            // grows downwards, then right, down and left.
            const float a = static_cast<float>(i) * std::numbers::pi_v<float> * 0.5f;
            const Vector2 dir{std::sin(a), -std::cos(a)};
            // The direction turned by 90 degrees, used to spread the two base corners 6 pixels to
            // either side.
            const Vector2 side{-dir.y, dir.x};
            const Vector2 tip = c + dir * (r - 5.0f);
            const Vector2 base = c + dir * (r - 12.0f);
            D::FillPolygon(image, {tip, base + side * 6.0f, base - side * 6.0f},
                           Color::White().WithAlpha(0.95f));
        }
        // Half a cell is 28 pixels, so the glyph reaches about 14 from the centre, just where the
        // arrow heads begin (r - 12 = 13.76). A larger glyph would cover them.
        Glyph(image, glyph, c, std::round(kC * 0.5f));
    } else {
        // The points end half a pixel inside the face, whose radius is r - 4.5, so they never
        // touch the gold ring.
        D::FillPolygon(image, D::Star(c, 10, r - 5.0f, r * 0.55f, 18.0f),
                       Color::FromRgb(0xfff1a0).WithAlpha(0.9f));
        Glyph(image, glyph, c + Vector2(0.0f, 1.0f), std::round(kC * 0.58f));
    }
    return image;
}

// Draws the panel as two corner borders with an 8-pixel strip between them. Along that strip the
// edges are straight and even, so it can be stretched to any length when the picture is cut into
// nine slices at kPanelBorder.
Image PanelPicture() {
    constexpr float b = BoardLooks::kPanelBorder;
    const float size = 2.0f * b + 8.0f;
    Image image(static_cast<int>(size), static_cast<int>(size));
    image.FillRoundedRect(0.0f, 0.0f, size, size, b, Color::FromRgb(0x5d3d24));
    // Each inset takes the same amount off the radius, which keeps the curves of the corners
    // concentric and the rim evenly wide.
    image.FillRoundedRect(1.5f, 1.5f, size - 3.0f, size - 3.0f, b - 1.5f, Color::FromRgb(0x8a5f3a));
    D::FillRoundedFrame(image, 4.0f, 4.0f, size - 8.0f, size - 8.0f, b - 4.0f, 1.5f,
                        Color::FromRgb(0xb98a5c));
    return image;
}

// Indexed by hit points - 1, from light to dark: the more hits a crate still takes, the darker its
// wood.
constexpr std::uint32_t kCrateTints[4] = {0xdcae6c, 0xc68c4c, 0xa76c36, 0x84502a};

// Draws a crate from a single tint; planks, frame and outlines are lighter or darker shades of it.
// The frame and the brace go over the planks, hiding their ends, and the nails come last so they
// sit on the frame.
Image CratePicture(Color tint) {
    Image image(kCell, kCell);
    const Color dark = D::Darker(tint, 0.5f);
    const Color board = D::Lighter(tint, 0.14f);
    image.FillRoundedRect(0.5f, 0.5f, kC - 1.0f, kC - 1.0f, 5.0f, dark);
    // Three planks behind the frame, each its own shade, with a seam and a grain line.
    const float inner = kC - 5.0f;
    for (int i = 0; i < 3; ++i) {
        // The inner width is 51, so planks start every 17 pixels, at 2.5, 19.5 and 36.5. Each is
        // 16 high, and the pixel left over shows the dark backing as the seam.
        const float py = 2.5f + inner * static_cast<float>(i) / 3.0f;
        const Color plank = i == 1 ? D::Darker(tint, 0.06f) : D::Lighter(tint, 0.04f * i);
        image.FillRect(2.5f, py, inner, inner / 3.0f - 1.0f, plank);
        D::FillCapsule(image, {8.0f + 6.0f * i, py + inner / 6.0f},
                       {kC - 14.0f + 3.0f * i, py + inner / 6.0f + 1.0f}, 0.5f,
                       D::Darker(tint, 0.25f).WithAlpha(0.5f));
    }
    D::FillRoundedFrame(image, 2.0f, 2.0f, kC - 4.0f, kC - 4.0f, 4.0f, 6.5f, board);
    // A thin dark line along the frame's inner edge, which sets the frame off from the planks
    // behind it.
    D::FillRoundedFrame(image, 8.0f, 8.0f, kC - 16.0f, kC - 16.0f, 1.0f, 1.2f,
                        dark.WithAlpha(0.7f));
    // The diagonal brace.
    D::FillCapsule(image, {9.0f, kC - 9.0f}, {kC - 9.0f, 9.0f}, 4.2f, dark);
    // Same line as the dark stroke but thinner, so the dark remains as an outline.
    D::FillCapsule(image, {9.0f, kC - 9.0f}, {kC - 9.0f, 9.0f}, 3.0f, board);
    for (const Vector2 nail : {Vector2(5.0f, 5.0f), Vector2(kC - 5.0f, 5.0f),
                               Vector2(5.0f, kC - 5.0f), Vector2(kC - 5.0f, kC - 5.0f)}) {
        image.FillCircle(nail.x, nail.y, 1.7f, dark);
    }
    return image;
}

// The light dot is shifted up and to the left, so rivets look lit from the same side.
void Rivet(Image& image, Vector2 at) {
    image.FillCircle(at.x, at.y, 2.2f, kSteelDark);
    image.FillCircle(at.x - 0.3f, at.y - 0.3f, 1.2f, kSteelLight);
}

// A steel strip with a one-pixel dark edge. Because of that edge, strips that cross show a line at
// the joint unless it is painted over, as BandPicture does at the corners.
void Band(Image& image, float x, float y, float w, float h) {
    image.FillRoundedRect(x, y, w, h, 2.0f, kSteelDark);
    image.FillRoundedRect(x + 1.0f, y + 1.0f, w - 2.0f, h - 2.0f, 1.5f, kSteel);
}

// Draws one iron fitting for a crate on an otherwise transparent cell, so the crate shows around
// it: index 0 is a belt across, 1 a belt down, and any other value the four corner irons. The
// pieces lie in different places or cross, so they can be stacked.
Image BandPicture(int index) {
    Image image(kCell, kCell);
    const float m = kC * 0.5f;
    if (index == 0) {
        Band(image, 0.0f, m - 5.5f, kC, 11.0f);
        image.FillRect(1.0f, m - 4.5f, kC - 2.0f, 2.0f, kSteelLight.WithAlpha(0.8f));
        Rivet(image, {6.0f, m});
        Rivet(image, {kC - 6.0f, m});
    } else if (index == 1) {
        Band(image, m - 5.5f, 0.0f, 11.0f, kC);
        image.FillRect(m - 4.5f, 1.0f, 2.0f, kC - 2.0f, kSteelLight.WithAlpha(0.8f));
        Rivet(image, {m, 6.0f});
        Rivet(image, {m, kC - 6.0f});
    } else {
        constexpr float kArm = 17.0f;
        constexpr float kWide = 8.0f;
        for (int corner = 0; corner < 4; ++corner) {
            // Corners run top left, top right, bottom left, bottom right: the low bit picks the
            // side and the next one the row.
            const bool right = corner % 2 == 1;
            const bool bottom = corner >= 2;
            const float x = right ? kC - kArm : 0.0f;
            const float y = bottom ? kC - kWide : 0.0f;
            Band(image, x, y, kArm, kWide);
            Band(image, right ? kC - kWide : 0.0f, bottom ? kC - kArm : 0.0f, kWide, kArm);
            // Covers the square where the two arms overlap with plain steel, wiping out the second
            // arm's dark edge there so that the pair reads as one bent piece.
            image.FillRect(right ? kC - kWide + 1.0f : 1.0f, bottom ? kC - kWide + 1.0f : 1.0f,
                           kWide - 2.0f, kWide - 2.0f, kSteel);
            Rivet(image, {right ? kC - 4.0f : 4.0f, bottom ? kC - 4.0f : 4.0f});
        }
    }
    return image;
}

// A crack: a bent line, dark in the ice with a bright edge beside it.
void Crack(Image& image, const std::vector<Vector2>& line, float width) {
    // Joins each point to the one before, so n points give n - 1 strokes, and a line of fewer than
    // two points draws nothing. The bright stroke goes first, shifted by 0.8 pixels, and the dark
    // one partly covers it.
    for (std::size_t i = 1; i < line.size(); ++i) {
        D::FillCapsule(image, line[i - 1] + Vector2(0.8f, 0.8f), line[i] + Vector2(0.8f, 0.8f),
                       width * 0.7f, Color::White().WithAlpha(0.8f));
        D::FillCapsule(image, line[i - 1], line[i], width, Color::FromRgb(0x1f6f9f, 0.9f));
    }
}

// Draws the ice for the hit points it has left: clear at 2 or more, three cracks at 1, and at 0
// further branches and missing corners. The tests add up, so the last stage keeps the cracks of
// the one before and the damage appears to spread.
Image IcePicture(int hitPointsLeft) {
    Image image(kCell, kCell);
    // Points are written on a 56 by 56 grid and scaled to the cell; at 56 pixels the factor is
    // exactly 1.
    const float k = kC / 56.0f;
    auto p = [k](float x, float y) {
        return Vector2(x * k, y * k);
    };
    D::FillRoundedGradient(image, 1.0f, 1.0f, kC - 2.0f, kC - 2.0f, 7.0f,
                           Color::FromRgb(0xd2f1ff, 0.66f), Color::FromRgb(0x6fbcec, 0.56f));
    // Frost gathered along the rim.
    const Color frost = Color::White().WithAlpha(0.3f);
    for (const Vector2 at : {p(10, 5), p(28, 4), p(47, 6), p(52, 24), p(51, 44), p(33, 52),
                             p(14, 51), p(4, 33), p(5, 15)}) {
        D::FillEllipse(image, at, {5.0f * k, 3.5f * k}, frost);
    }
    // Drawn after the frost so the rim stays sharp over the patches that reach it.
    D::FillRoundedFrame(image, 1.0f, 1.0f, kC - 2.0f, kC - 2.0f, 7.0f, 2.6f,
                        Color::White().WithAlpha(0.92f));
    D::FillRoundedFrame(image, 4.5f, 4.5f, kC - 9.0f, kC - 9.0f, 4.0f, 1.2f,
                        Color::FromRgb(0x4aa6dc, 0.65f));
    D::FillCapsule(image, p(9, 24), p(24, 9), 2.4f, Color::White().WithAlpha(0.75f));
    D::FillCapsule(image, p(11, 35), p(35, 11), 1.3f, Color::White().WithAlpha(0.55f));
    D::FillCapsule(image, p(34, 48), p(48, 34), 1.3f, Color::White().WithAlpha(0.45f));
    D::FillPolygon(image, D::Star(p(44, 12), 4, 5.0f * k, 1.3f * k), Color::White());
    if (hitPointsLeft <= 1) {
        // All three main cracks start at (30, 26), the point of impact.
        Crack(image, {p(30, 26), p(22, 17), p(18, 5)}, 1.0f);
        Crack(image, {p(30, 26), p(44, 22), p(52, 12)}, 1.0f);
        Crack(image, {p(30, 26), p(27, 40), p(34, 51)}, 1.0f);
    }
    // The new branches start on points of the cracks above, such as (44, 22) and (22, 17), so
    // moving one means moving the other. The corners must be erased last, since anything painted
    // later would fill them in again.
    if (hitPointsLeft <= 0) {
        Crack(image, {p(30, 26), p(12, 32), p(4, 44)}, 1.1f);
        Crack(image, {p(44, 22), p(50, 38), p(52, 50)}, 0.9f);
        Crack(image, {p(22, 17), p(8, 14)}, 0.9f);
        Crack(image, {p(27, 40), p(16, 50)}, 0.9f);
        // Chips broken out at two corners.
        D::ErasePolygon(image, {p(0, 0), p(17, 0), p(13, 7), p(0, 13)});
        D::ErasePolygon(image, {p(56, 56), p(38, 56), p(44, 49), p(56, 43)});
    }
    return image;
}

// A chain link seen from the front, or edge on; the dark rim keeps it clear on any tile.
void Link(Image& image, Vector2 c, bool open) {
    const Color rim = Color::FromRgb(0x2e363e);
    if (open) {
        // Rim first, then the same shape 1.2 pixels further in, so a dark outline is left around
        // the steel. Both views of a link are 20 pixels long, which ChainPicture counts on for its
        // spacing.
        D::FillRoundedFrame(image, c.x - 10.0f, c.y - 7.0f, 20.0f, 14.0f, 7.0f, 5.4f, rim);
        D::FillRoundedFrame(image, c.x - 8.8f, c.y - 5.8f, 17.6f, 11.6f, 5.8f, 3.0f, kSteel);
        D::FillCapsule(image, {c.x - 4.0f, c.y - 4.6f}, {c.x + 4.0f, c.y - 4.6f}, 0.7f,
                       kSteelLight);
    } else {
        image.FillRoundedRect(c.x - 10.0f, c.y - 3.6f, 20.0f, 7.2f, 3.6f, rim);
        image.FillRoundedRect(c.x - 8.8f, c.y - 2.4f, 17.6f, 4.8f, 2.4f, kSteel);
        D::FillCapsule(image, {c.x - 5.0f, c.y - 1.0f}, {c.x + 5.0f, c.y - 1.0f}, 0.7f,
                       kSteelLight);
    }
}

// A chain laid from corner to corner of a cell once turned by 45 degrees.
Image ChainPicture() {
    // 73 pixels for a 56-pixel cell, a little under its diagonal of about 79, so the strand ends
    // just short of the corners.
    const int w = static_cast<int>(std::lround(kC * 1.3f));
    constexpr int kHigh = 16;
    Image image(w, kHigh);
    const float cy = static_cast<float>(kHigh) * 0.5f;
    constexpr float kPitch = 15.0f;
    // As many links as fit when the first takes 20 pixels and each further one adds a pitch of 15:
    // (73 - 20) / 15 is 3.5, cut to 3, plus 1 makes 4. The pitch is shorter than a link, so
    // neighbours overlap by 5 pixels.
    const int links = static_cast<int>((static_cast<float>(w) - 20.0f) / kPitch) + 1;
    // Centres the row: 73 - 45 leaves 28, so the first link's centre is at 14 and the last at 59.
    const float start = (static_cast<float>(w) - kPitch * static_cast<float>(links - 1)) * 0.5f;
    // Edge-on links first, so the open ones lie over their ends.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < links; ++i) {
            // Even links are open and odd ones edge on. Pass 0 takes the odd ones and pass 1 the
            // even ones.
            if ((i % 2 == 0) == (pass == 1)) {
                Link(image, {start + kPitch * static_cast<float>(i), cy}, i % 2 == 0);
            }
        }
    }
    return image;
}

// The padlock that holds the chains where they cross.
Image PadlockPicture() {
    const float k = kC / 56.0f;
    const int w = static_cast<int>(std::lround(26.0f * k));
    const int h = static_cast<int>(std::lround(30.0f * k));
    Image image(w, h);
    const float cx = static_cast<float>(w) * 0.5f;
    // The shackle is drawn as a full ring; the body starts at the ring's centre line and hides its
    // lower half, so it has to be painted after it.
    image.FillRing(cx, 11.0f * k, 8.0f * k, 4.6f * k, Color::FromRgb(0x2e363e));
    image.FillRing(cx, 11.0f * k, 7.0f * k, 2.6f * k, kSteel);
    image.FillRoundedRect(1.0f, 11.0f * k, static_cast<float>(w) - 2.0f, 18.0f * k, 4.0f * k,
                          Color::FromRgb(0x7a4d0c));
    D::FillRoundedGradient(image, 2.2f, 12.2f * k, static_cast<float>(w) - 4.4f, 15.6f * k,
                           3.2f * k, Color::FromRgb(0xffe27a), Color::FromRgb(0xe39a1c));
    // The keyhole is a disc and a slot that starts at the disc's centre, so no gap can open
    // between them.
    image.FillCircle(cx, 18.5f * k, 2.6f * k, Color::FromRgb(0x4a3208));
    image.FillRect(cx - 1.1f * k, 18.5f * k, 2.2f * k, 5.5f * k, Color::FromRgb(0x4a3208));
    return image;
}

// Draws one of two jelly layers: 0 fills almost the whole cell, any other value gives the smaller,
// deeper-coloured blob. Both are translucent, so whatever lies beneath shows through, including
// the inner blob under the outer one.
Image JellyPicture(int layer) {
    Image image(kCell, kCell);
    if (layer == 0) {
        // The loose outer layer, wobbling over the whole cell.
        D::FillRoundedGradient(image, 0.5f, 2.0f, kC - 1.0f, kC - 2.5f, 13.0f,
                               Color::FromRgb(0xffb0d8, 0.42f), Color::FromRgb(0xf25c9f, 0.5f));
        // Two bumps on the top edge make the outline uneven. They share the gradient's top colour,
        // and so blend into it.
        D::FillEllipse(image, {kC * 0.3f, 4.5f}, {8.0f, 4.0f}, Color::FromRgb(0xffb0d8, 0.42f));
        D::FillEllipse(image, {kC * 0.72f, 4.0f}, {6.0f, 3.5f}, Color::FromRgb(0xffb0d8, 0.42f));
        D::FillRoundedFrame(image, 0.5f, 2.0f, kC - 1.0f, kC - 2.5f, 13.0f, 1.6f,
                            Color::FromRgb(0xd42a76, 0.75f));
        D::FillCapsule(image, {9.0f, kC - 12.0f}, {9.0f, 16.0f}, 2.2f,
                       Color::White().WithAlpha(0.55f));
    } else {
        // Set in by 6 pixels at the sides and 7 at the top, so it stays clear of the outer layer's
        // rim.
        D::FillRoundedGradient(image, 6.0f, 7.0f, kC - 12.0f, kC - 13.0f, 9.0f,
                               Color::FromRgb(0xff8cc6, 0.5f), Color::FromRgb(0xd92b78, 0.55f));
        D::FillRoundedFrame(image, 6.0f, 7.0f, kC - 12.0f, kC - 13.0f, 9.0f, 1.4f,
                            Color::FromRgb(0xb01a5c, 0.7f));
        D::FillEllipse(image, {kC * 0.38f, 13.0f}, {8.0f, 3.0f}, Color::White().WithAlpha(0.65f));
        image.FillRing(kC * 0.68f, kC * 0.62f, 3.0f, 1.0f, Color::White().WithAlpha(0.6f));
        image.FillRing(kC * 0.6f, kC * 0.76f, 2.0f, 0.8f, Color::White().WithAlpha(0.55f));
    }
    return image;
}

// Draws a streak that widens from a point at the left end to a glowing head at the right, 90 by 31
// pixels for a 56-pixel cell. Unturned, it points right.
Image BlenderArmPicture() {
    const float w = std::round(kC * 1.6f);
    const float h = std::round(kC * 0.56f);
    Image image(static_cast<int>(w), static_cast<int>(h));
    const float m = h * 0.5f;
    // Half the height in from the right end, so the round glow of that radius just fits the
    // picture.
    const float head = w - h * 0.5f;
    D::FillPolygon(image, {{0.0f, m}, {head, m - h * 0.36f}, {head, m + h * 0.36f}},
                   Color::FromRgb(0x39c6f4, 0.55f));
    D::FillPolygon(image, {{w * 0.25f, m}, {head, m - h * 0.18f}, {head, m + h * 0.18f}},
                   Color::FromRgb(0xd8f7ff, 0.85f));
    // Fades to the same blue at zero alpha rather than to plain transparent, so the glow keeps its
    // hue out to the edge.
    D::FillRadial(image, {head, m}, h * 0.5f, Color::White(), Color::FromRgb(0x39c6f4, 0.0f));
    image.FillCircle(head, m, h * 0.22f, Color::White());
    return image;
}

// Draws the picture of one effect on a small canvas of its own. Apart from Boom, which has its own
// colours, they are white and grey, so a colour multiplied over them would come through. Pixel
// sizes set only the sharpness and the proportions, because the constructor makes every effect one
// unit high.
Image EffectPicture(BoardLooks::Effect effect) {
    using E = BoardLooks::Effect;
    const Color light = Color::FromRgb(0xf2f2f2);
    const Color mid = Color::FromRgb(0xb4b4b4);
    switch (effect) {
        case E::Spark: {
            Image image(24, 24);
            // A faint round glow under the star softens its thin points.
            D::FillRadial(image, {12, 12}, 9.0f, Color::White().WithAlpha(0.7f),
                          Color::White().WithAlpha(0.0f));
            D::FillPolygon(image, D::Star({12, 12}, 4, 12.0f, 3.0f), Color::White());
            return image;
        }
        case E::Star: {
            Image image(26, 26);
            D::FillPolygon(image, D::Star({13, 14}, 5, 12.5f, 5.5f), mid);
            // The smaller star over the grey one leaves a grey outline.
            D::FillPolygon(image, D::Star({13, 14}, 5, 10.5f, 4.5f), Color::White());
            return image;
        }
        case E::Splinter: {
            Image image(28, 10);
            D::FillPolygon(image, {{1, 3}, {22, 1}, {27, 5}, {21, 9}, {3, 8}}, mid);
            D::FillPolygon(image, {{3, 4}, {21, 2.5f}, {24, 5}, {4, 6}}, light);
            D::FillCapsule(image, {6, 5}, {18, 4.5f}, 0.5f, mid);
            return image;
        }
        case E::IceChip: {
            Image image(18, 18);
            D::FillPolygon(image, {{2, 7}, {9, 1}, {17, 6}, {14, 16}, {5, 17}}, mid);
            // Two facets of different brightness share the edge from (9, 10) to (15, 6), which
            // makes the flat chip look cut.
            D::FillPolygon(image, {{4, 7}, {9, 3}, {15, 6}, {9, 10}}, Color::White());
            D::FillPolygon(image, {{9, 10}, {15, 6}, {13, 15}}, light);
            return image;
        }
        case E::JellyDrop: {
            Image image(18, 18);
            image.FillCircle(9, 10, 7.5f, mid);
            image.FillCircle(9, 10, 6.3f, light);
            D::FillEllipse(image, {6.5f, 7}, {2.5f, 1.6f}, Color::White());
            return image;
        }
        case E::Flash: {
            Image image(64, 64);
            D::FillRadial(image, {32, 32}, 32.0f, Color::White(), Color::White().WithAlpha(0.0f));
            // A tighter core over the wide glow: it still has half its alpha at radius 20, so the
            // middle stays bright while the outer glow fades to nothing.
            D::FillRadial(image, {32, 32}, 20.0f, Color::White(), Color::White().WithAlpha(0.5f));
            return image;
        }
        case E::Boom: {
            Image image(64, 64);
            D::FillRadial(image, {32, 32}, 32.0f, Color::FromRgb(0xffe066, 0.9f),
                          Color::FromRgb(0xff8c2a, 0.0f));
            // The layers shrink towards the middle, from the glow at 32 through stars reaching 30
            // and 24 to a disc of 11, each leaving part of the last in view.
            D::FillPolygon(image, D::Star({32, 32}, 11, 30.0f, 18.0f, 8.0f),
                           Color::FromRgb(0xff7a1a));
            D::FillPolygon(image, D::Star({32, 32}, 11, 24.0f, 14.0f, 24.0f),
                           Color::FromRgb(0xffc93a));
            image.FillCircle(32, 32, 11.0f, Color::FromRgb(0xfff6c8));
            return image;
        }
        case E::Smoke: {
            Image image(48, 48);
            D::FillRadial(image, {24, 24}, 23.0f, light, mid.WithAlpha(0.0f));
            D::FillRadial(image, {24, 24}, 15.0f, light, light.WithAlpha(0.4f));
            // A lighter puff off centre, up and to the left, breaks the round symmetry.
            D::FillRadial(image, {18, 20}, 13.0f, Color::White().WithAlpha(0.5f),
                          light.WithAlpha(0.0f));
            return image;
        }
        case E::ChainBit: {
            Image image(18, 14);
            D::FillRoundedFrame(image, 1, 1, 16, 12, 6, 4.2f, Color::FromRgb(0x5a5a5a));
            D::FillRoundedFrame(image, 2, 2, 14, 10, 5, 2.4f, light);
            return image;
        }
        case E::ConfettiStrip: {
            Image image(12, 6);
            image.FillRect(0, 0, 12, 6, Color::White());
            // The lower two of the six rows are greyer, which gives the strip a shaded edge.
            image.FillRect(0, 4, 12, 2, Color::FromRgb(0xd0d0d0));
            return image;
        }
        case E::ConfettiDot: {
            Image image(10, 10);
            image.FillCircle(5, 5, 4.6f, Color::White());
            return image;
        }
    }
    // Reached only by a value without a case above. Since the constructor draws every effect up to
    // kEffectCount, an entry added without a picture fails there and not in the middle of a level.
    throw std::logic_error("BoardLooks: unknown effect");
}

}  // namespace

// Draws everything once, up front. The glyphs are needed only while this runs, as each finished
// sprite holds an image of its own.
BoardLooks::BoardLooks(engine::PictureGlyphs& glyphs) {
    for (int kind = 0; kind < game::kFruitKindCount; ++kind) {
        kindColors_[kind] = Color::FromRgb(kKinds[kind].color);
        // Fetched once per kind and shared by all its grades, which differ only in tile size, rim
        // and pips.
        const std::shared_ptr<const Image> glyph = glyphs.Picture(kKinds[kind].glyph);
        for (int grade = 1; grade <= game::kTopGrade; ++grade) {
            fruit_[kind][grade - 1] =
                Make(std::string(kKinds[kind].name) + " " + std::to_string(grade),
                     FruitPicture(*glyph, kindColors_[kind], grade));
        }
    }
    powerUps_[0] = Make("Blender", PowerUpPicture(*glyphs.Picture("🌀"), Color::FromRgb(0xeafcff),
                                                  Color::FromRgb(0x1f8fd6), true));
    powerUps_[1] = Make("TNT", PowerUpPicture(*glyphs.Picture("💣"), Color::FromRgb(0xffb347),
                                              Color::FromRgb(0xd8301f), false));

    // A hair over one cell, so neighbouring tiles leave no seam.
    tiles_[0] = MakeCell("Tile light", Image(kCell, kCell, Color::FromRgb(0xfbf0d6)), 1.01f);
    tiles_[1] = MakeCell("Tile dark", Image(kCell, kCell, Color::FromRgb(0xeedcb4)), 1.01f);
    // Sized by its pixels, unlike the tiles: the panel covers the whole board and is stretched by
    // whoever draws it.
    panel_ = Make("Board panel", PanelPicture());

    // Hit points count from 1 and the array from 0; Crate makes the same shift when reading.
    for (int hp = 1; hp <= 4; ++hp) {
        crates_[hp - 1] = MakeCell("Crate " + std::to_string(hp),
                                   CratePicture(Color::FromRgb(kCrateTints[hp - 1])));
    }
    for (int i = 0; i < kCrateBands; ++i) {
        bands_[i] = MakeCell("Crate band " + std::to_string(i), BandPicture(i));
    }
    // Here the index is the number of hit points left, and 0 is a real picture: the ice at its
    // most broken.
    for (int hp = 0; hp < 3; ++hp) {
        ice_[hp] = MakeCell("Ice " + std::to_string(hp), IcePicture(hp));
    }
    chain_ = Make("Chain", ChainPicture());
    padlock_ = Make("Padlock", PadlockPicture());
    jelly_[0] = MakeCell("Jelly outer", JellyPicture(0));
    jelly_[1] = MakeCell("Jelly inner", JellyPicture(1));
    blenderArm_ = Make("Blender arm", BlenderArmPicture());
    for (int i = 0; i < kEffectCount; ++i) {
        const auto effect = static_cast<Effect>(i);
        // One unit high: a particle's size is its height, its width follows the picture.
        auto picture = std::make_shared<const Image>(EffectPicture(effect));
        // Must be worked out before the picture is moved into the sprite on the next line, which
        // leaves the pointer empty. A splinter of 28 by 10 pixels becomes 2.8 units wide and 1
        // high.
        const float aspect =
            static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
        effects_[i] = Sprite("Effect " + std::to_string(i), std::move(picture), {aspect, 1.0f});
    }
    // Kept as plain images because each half is used twice, as it is and greyed. Slot 1 holds the
    // greyed one, matching the forLater flag of BasketBack and BasketFront.
    const Image back = BasketPictures::Back();
    const Image front = BasketPictures::Front();
    basketBacks_[0] = Make("Basket back", back);
    basketBacks_[1] = Make("Basket back locked", BasketPictures::Greyed(back));
    basketFronts_[0] = Make("Basket front", front);
    basketFronts_[1] = Make("Basket front locked", BasketPictures::Greyed(front));
    basketGlow_ = Make("Basket glow", BasketPictures::Glow());
    priceTag_ = Make("Price tag", BasketPictures::PriceTag());
    basketLock_ = Make("Basket lock", BasketPictures::Lock());
}

// Checks both numbers by hand because the nested lookup below does not, and so that the error can
// name the kind and grade. Grade 0 must be refused, as it would read index -1.
const Sprite& BoardLooks::Fruit(int kind, int grade) const {
    if (kind < 0 || kind >= game::kFruitKindCount || grade < 1 || grade > game::kTopGrade) {
        throw std::out_of_range("BoardLooks: no fruit of kind " + std::to_string(kind) +
                                " at grade " + std::to_string(grade));
    }
    return fruit_[kind][grade - 1];
}

Color BoardLooks::KindColor(int kind) const {
    // A negative kind turns into a huge index in the cast, so the one upper check in at() rejects
    // it too, with std::out_of_range. The other lookups by number work the same way.
    return kindColors_.at(static_cast<std::size_t>(kind));
}

const Sprite& BoardLooks::PowerUp(int index) const {
    return powerUps_.at(static_cast<std::size_t>(index));
}

const Sprite& BoardLooks::Tile(bool dark) const {
    return tiles_[dark ? 1 : 0];
}

const Sprite& BoardLooks::BoardPanel() const {
    return panel_;
}

const Sprite& BoardLooks::Crate(int hitPoints) const {
    // Crates have no picture for 0 hit points: 0 - 1 wraps to a huge index and at() throws.
    // Callers must stop asking once a crate is destroyed.
    return crates_.at(static_cast<std::size_t>(hitPoints - 1));
}

const Sprite& BoardLooks::CrateBand(int index) const {
    return bands_.at(static_cast<std::size_t>(index));
}

const Sprite& BoardLooks::Ice(int hitPointsLeft) const {
    // No shift here, unlike Crate, because 0 is a valid stage.
    return ice_.at(static_cast<std::size_t>(hitPointsLeft));
}

const Sprite& BoardLooks::ChainStrand() const {
    return chain_;
}

const Sprite& BoardLooks::Padlock() const {
    return padlock_;
}

const Sprite& BoardLooks::Jelly(int layer) const {
    return jelly_.at(static_cast<std::size_t>(layer));
}

const Sprite& BoardLooks::BlenderArm() const {
    return blenderArm_;
}

const Sprite& BoardLooks::EffectSprite(Effect effect) const {
    // Relies on the effects being numbered from 0 without gaps, the same numbering the
    // constructor's loop casts from.
    return effects_.at(static_cast<std::size_t>(effect));
}

const Sprite& BoardLooks::BasketBack(bool forLater) const {
    return basketBacks_[forLater ? 1 : 0];
}

const Sprite& BoardLooks::BasketFront(bool forLater) const {
    return basketFronts_[forLater ? 1 : 0];
}

const Sprite& BoardLooks::BasketGlow() const {
    return basketGlow_;
}

const Sprite& BoardLooks::PriceTag() const {
    return priceTag_;
}

const Sprite& BoardLooks::BasketLock() const {
    return basketLock_;
}

}  // namespace app::scene
