#pragma once

#include "engine/core/Color.h"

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
constexpr int kConfettiOrder = 20;

// The grid-background canvas is scaled by (columns, rows, 1) x kGridCanvasScale at each level
// load; its panel is sized so the board shows a frame of kBoardFrame units around its cells.
constexpr float kGridCanvasScale = 0.15f;
constexpr float kBoardFrame = 0.2f;

constexpr engine::Color kBackgroundColor = engine::Color::FromRgb(0x5a9e6b);

}  // namespace app::scene
