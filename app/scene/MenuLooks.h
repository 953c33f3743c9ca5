#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class PictureGlyphs;
}

namespace app::scene {

// Every picture of the menus, drawn once at start-up from the emoji font and our own shapes,
// one picture pixel to one logical pixel. The home panel is an orchard in the hills with the
// level road climbing through it; the settings and win menus are wooden-framed panels in the
// board's colours.
class MenuLooks {
  public:
    enum class Node { Done, Current, Ahead };

    explicit MenuLooks(engine::PictureGlyphs& glyphs);

    // The whole screen behind the home panel, the road's dots between the levels ahead in it.
    const engine::Sprite& HomeBackground() const { return homeBackground_; }
    const engine::Sprite& RoadNode(Node node) const;
    // The tick on the level just finished.
    const engine::Sprite& DoneMark() const { return doneMark_; }
    // The channel the fill bar runs in, and the bar itself (cut by its fill amount).
    const engine::Sprite& FillTrack() const { return fillTrack_; }
    const engine::Sprite& FillBar() const { return fillBar_; }
    // A ribbon under a title: wide for the home panel, narrow over a panel.
    const engine::Sprite& TitleRibbon(bool wide) const { return ribbons_[wide ? 1 : 0]; }
    // A dark pill with a coin at its left; the balance is written right of the coin.
    const engine::Sprite& CoinPill() const { return coinPill_; }
    const engine::Sprite& Coin() const { return coin_; }
    const engine::Sprite& SettingsButton() const { return settingsButton_; }
    // The big green button of Play and Next; its caption is a label on it.
    const engine::Sprite& GreenButton() const { return greenButton_; }

    // The settings panel around `rows` shown switches (1 to kSettingsRowCount).
    const engine::Sprite& SettingsPanel(int rows) const;
    const engine::Sprite& WinPanel() const { return winPanel_; }
    const engine::Sprite& CloseButton() const { return closeButton_; }
    // The plate behind a settings row and the badges of its icon.
    const engine::Sprite& RowPlate() const { return rowPlate_; }
    const engine::Sprite& SoundBadge() const { return soundBadge_; }
    const engine::Sprite& HapticBadge() const { return hapticBadge_; }
    const engine::Sprite& Switch(bool isOn) const { return switches_[isOn ? 1 : 0]; }

    // The win menu's trophy in its burst of light, and a gold star.
    const engine::Sprite& TrophyBurst() const { return trophyBurst_; }
    const engine::Sprite& Star() const { return star_; }

  private:
    engine::Sprite homeBackground_;
    std::array<engine::Sprite, 3> nodes_;
    engine::Sprite doneMark_;
    engine::Sprite fillTrack_;
    engine::Sprite fillBar_;
    std::array<engine::Sprite, 2> ribbons_;
    engine::Sprite coinPill_;
    engine::Sprite coin_;
    engine::Sprite settingsButton_;
    engine::Sprite greenButton_;
    std::vector<engine::Sprite> settingsPanels_;
    engine::Sprite winPanel_;
    engine::Sprite closeButton_;
    engine::Sprite rowPlate_;
    engine::Sprite soundBadge_;
    engine::Sprite hapticBadge_;
    std::array<engine::Sprite, 2> switches_;
    engine::Sprite trophyBurst_;
    engine::Sprite star_;
};

}  // namespace app::scene
