#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace app::scene {

// The board's view of the 540 x 960 screen: the camera shows 2 x kOrthographicSize world units
// of height, so a cell (one unit) is about 56 pixels and a 9-column board with its frame fits
// the width with a few pixels to spare.
constexpr float kOrthographicSize = 8.5f;
constexpr float kScreenHeight = 960.0f;
// Pictures are drawn at the screen's own density, so they are shown close to one to one.
constexpr float kPixelsPerUnit = kScreenHeight / (2.0f * kOrthographicSize);

// Sorting orders of the world pass. Fruit and tiles share the lowest order and are told apart
// by depth (tiles sit 0.2 behind); blockers draw over the fruit they cover, layer on layer, and
// effects over the whole board.
constexpr int kGridCanvasOrder = -1;
constexpr int kTileOrder = 0;
constexpr int kFruitOrder = 0;
constexpr int kBlockerOrder = 2;  // its outer layers take the next orders
constexpr int kParticleOrder = 10;
// A basket draws its back (handle, opening) under the fruit it holds, which the view puts at
// order 1, and its woven front over them, so the fruit sit inside; its sale dressings go on top.
constexpr int kBasketBackOrder = 0;
constexpr int kBasketFruitOrder = 1;
constexpr int kBasketFrontOrder = 2;
constexpr int kBasketTagOrder = 3;
constexpr int kBasketPriceOrder = 4;
constexpr int kConfettiOrder = 20;

// The grid-background canvas is scaled by (columns, rows, 1) x kGridCanvasScale at each level
// load; its panel is sized so the board shows a frame of kBoardFrame units around its cells.
constexpr float kGridCanvasScale = 0.15f;
constexpr float kBoardFrame = 0.2f;

// A basket beside the board, in units from its root (slots are 1.75 apart): its width and its
// height with the handle, which are also the tap target's size.
constexpr float kBasketWidth = 1.6f;
constexpr float kBasketHeight = 1.5f;
// How many baskets, free and for sale, the row under a board of that many columns holds:
// five under nine columns, four under a narrower board.
constexpr int MaxBasketsInRow(int columnCount) {
    return columnCount == 9 ? 5 : 4;
}
// The height of the rim's middle line; the fruit's lower third sinks below it.
constexpr float kBasketRimY = -0.08f;
// Three slots: two fruit side by side in the basket and one on top, a little farther back so
// the front two cover its foot. The anchors are scaled so a one-cell fruit fits.
constexpr int kBasketSlotCount = 3;
constexpr engine::Vector3 kBasketSlots[kBasketSlotCount] = {
    {-0.29f, 0.1f, 0.0f}, {0.29f, 0.1f, 0.0f}, {0.0f, 0.38f, 0.01f}};
constexpr float kBasketSlotScale = 0.55f;
// The price tag across the basket's front, its text right of the coin.
constexpr engine::Vector3 kPriceTagAt{0.0f, -0.4f, 0.0f};
constexpr engine::Vector3 kPriceTextAt{0.2f, -0.41f, 0.0f};
constexpr float kPriceTextHeight = 0.3f;
// The padlock of a basket on sale later, over its front.
constexpr engine::Vector3 kBasketLockAt{0.0f, -0.3f, 0.0f};

constexpr engine::Color kBackgroundColor = engine::Color::FromRgb(0x5a9e6b);

}  // namespace app::scene
