#pragma once

#include "app/scene/BoardLayout.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace app::scene {

// The game screen on the 540 x 960 screen, in canvas units (one a logical pixel, origin at the
// bottom left, y up). A menu view's root sits at the menu root, the screen's origin, so these
// are screen positions. The tallest board (10 rows) has its frame's top edge at y = 830 and
// the lowest part of its baskets at y = 107: the HUD keeps to the band above, the booster bar
// to the band below, and every panel and popup to the top band too.
constexpr float kScreenWidth = 540.0f;
constexpr engine::Vector3 kScreenCentre{kScreenWidth * 0.5f, kScreenHeight * 0.5f, 0.0f};

// Draw layers (canvas sorting orders); highlighted objects draw just above the overlay.
constexpr int kHudOrder = 0;
constexpr int kTutorialOrder = 30;
constexpr int kFailPanelOrder = 35;

// The top band: moves on the left, the goals in the middle, coins, settings and restart on the
// right.
constexpr float kTopBandBottom = 838.0f;
constexpr float kTopBandTop = 956.0f;
constexpr float kTopBandY = (kTopBandBottom + kTopBandTop) * 0.5f;
constexpr float kTopBandHeight = kTopBandTop - kTopBandBottom;

constexpr engine::Vector3 kMovesPlateAt{60.0f, kTopBandY, 0.0f};
constexpr engine::Vector2 kMovesPlateSize{104.0f, kTopBandHeight};
constexpr engine::Vector3 kMovesCaptionAt{60.0f, 933.0f, 0.0f};
constexpr engine::Vector3 kMovesTextAt{60.0f, 880.0f, 0.0f};

constexpr engine::Vector3 kGoalPlateAt{272.0f, kTopBandY, 0.0f};
constexpr engine::Vector2 kGoalPlateSize{304.0f, kTopBandHeight};
constexpr engine::Vector3 kGoalCaptionAt{272.0f, 935.0f, 0.0f};
// The goal row inside the plate; five goals fit side by side.
constexpr engine::Vector3 kGoalRowAt{272.0f, 880.0f, 0.0f};
constexpr float kGoalSpacing = 4.0f;
constexpr engine::Vector2 kGoalTileSize{54.0f, 54.0f};
constexpr float kGoalPictureSize = 44.0f;
constexpr engine::Vector3 kGoalCountAt{15.0f, -19.0f, 0.0f};
constexpr engine::Vector2 kGoalCountSize{30.0f, 22.0f};
constexpr engine::Vector3 kGoalCheckAt{16.0f, -17.0f, 0.0f};
constexpr float kGoalCheckSize = 28.0f;

constexpr engine::Vector3 kCoinPillAt{482.0f, 933.0f, 0.0f};
constexpr engine::Vector2 kCoinPillSize{104.0f, 38.0f};
constexpr engine::Vector3 kCoinIconAt{448.0f, 933.0f, 0.0f};
constexpr engine::Vector3 kCoinTextAt{496.0f, 933.0f, 0.0f};
constexpr engine::Vector3 kSettingsButtonAt{455.0f, 872.0f, 0.0f};
constexpr engine::Vector3 kRestartButtonAt{509.0f, 872.0f, 0.0f};
constexpr float kRoundButtonSize = 50.0f;

// The banner over the top band that the popup, the fail panels and the tutorial's panels use.
constexpr engine::Vector3 kBannerAt{kScreenWidth * 0.5f, kTopBandY, 0.0f};
constexpr engine::Vector2 kBannerSize{528.0f, kTopBandHeight};

// The booster bar along the bottom: hammer, swap fruit, sort.
constexpr float kBoosterBarHeight = 100.0f;
constexpr float kBoosterSize = 84.0f;
constexpr engine::Vector3 kHammerButtonAt{150.0f, 58.0f, 0.0f};
constexpr engine::Vector3 kSwapFruitButtonAt{270.0f, 58.0f, 0.0f};
constexpr engine::Vector3 kSortButtonAt{390.0f, 58.0f, 0.0f};
constexpr engine::Vector3 kPricePlateAt{0.0f, -40.0f, 0.0f};
constexpr engine::Vector2 kPricePlateSize{70.0f, 26.0f};

// The check mark of a completed goal appears in the middle of the screen, then flies to it.
constexpr engine::Vector3 kGoalCheckStart = kScreenCentre;
constexpr float kFlyingCheckSize = 32.0f;

// The booster buttons' colours: warm while the balance covers the price, slate when not.
constexpr engine::Color kAffordableColor = engine::Color::FromRgb(0xffc23a);
constexpr engine::Color kUnaffordableColor = engine::Color::FromRgb(0x9aa3ad);

// The tutorial's dim over the whole screen.
constexpr engine::Color kTutorialDimColor = engine::Color::FromRgb(0x0b1a10, 0.66f);

}  // namespace app::scene
