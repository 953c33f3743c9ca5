#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace app::scene {

// The menus on the 540 x 960 screen, in canvas units (one a logical pixel, origin at the
// bottom left, y up). A menu view's root sits at the menu root's origin, so these are screen
// positions.
constexpr float kMenuWidth = 540.0f;
constexpr float kMenuHeight = 960.0f;
constexpr float kMenuCentreX = kMenuWidth * 0.5f;

// Draw layers: each view's canvas sorts by its own order, whatever lies above it.
constexpr int kHomeMenuOrder = 0;
constexpr int kWinMenuOrder = 40;
constexpr int kSettingsMenuOrder = 50;

// The home panel's level road climbs the screen's middle: the level just finished at the
// bottom, the one to play above it, then three ahead, smaller as they go off into the hills.
constexpr int kRoadLabels = 5;
constexpr float kRoadY[kRoadLabels] = {205.0f, 395.0f, 522.0f, 622.0f, 708.0f};
constexpr float kRoadScale[kRoadLabels] = {1.0f, 1.0f, 1.0f, 0.88f, 0.76f};
constexpr float kDoneNodeRadius = 40.0f;
constexpr float kCurrentNodeRadius = 58.0f;
constexpr float kAheadNodeRadius = 36.0f;
// The bar that fills on each show runs from the finished level to the one to play.
constexpr float kFillStickWidth = 20.0f;

constexpr engine::Vector3 kHomeTitleAt{kMenuCentreX, 822.0f, 0.0f};
constexpr engine::Vector3 kCoinPillAt{110.0f, 914.0f, 0.0f};
constexpr engine::Vector3 kHomeSettingsAt{484.0f, 914.0f, 0.0f};
constexpr engine::Vector3 kPlayButtonAt{kMenuCentreX, 96.0f, 0.0f};

// The settings and win menus: a panel over a dim that takes every tap around it.
constexpr engine::Color kDimColor = engine::Color::FromRgb(0x10140c, 0.66f);
// The switches stand in a column centred a little below the panel's middle. The panel fits
// the rows shown: their column, with room for the title above and the version below, so a
// hidden switch gives its room back and the panel shrinks around the rest.
constexpr engine::Vector3 kSettingsPanelAt{kMenuCentreX, 480.0f, 0.0f};
constexpr engine::Vector3 kSettingsRowsAt{kMenuCentreX, 475.0f, 0.0f};
constexpr int kSettingsRowCount = 2;  // sound, vibration
constexpr engine::Vector2 kSettingsRowSize{380.0f, 92.0f};
constexpr float kSettingsRowSpacing = 16.0f;
constexpr float kSettingsPanelMargins = 180.0f;
constexpr float kSettingsPanelWidth = 440.0f;
constexpr float SettingsPanelHeight(int rows) {
    return kSettingsPanelMargins + static_cast<float>(rows) * kSettingsRowSize.y +
           static_cast<float>(rows - 1) * kSettingsRowSpacing;
}

constexpr engine::Vector3 kWinPanelAt{kMenuCentreX, 380.0f, 0.0f};
constexpr engine::Vector2 kWinPanelSize{440.0f, 380.0f};
constexpr engine::Vector3 kTrophyAt{kMenuCentreX, 700.0f, 0.0f};

}  // namespace app::scene
