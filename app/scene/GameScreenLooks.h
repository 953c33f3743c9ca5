#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "game/state/FruitKinds.h"
#include "game/state/GameEnums.h"

namespace engine {
class PictureGlyphs;
}

namespace app::scene {

class BoardLooks;

// Every picture of the game screen, drawn once at start-up from the emoji font and our own
// shapes, one picture pixel to one logical pixel: wooden plates for the HUD in the board's
// colours, the goal pictures (the board's own fruit at the top grade and its blockers), the
// booster buttons and their popup, and the fail panels. Pictures that a colour tints (the
// booster buttons' backs and price plates) are drawn in light greys.
class GameScreenLooks {
  public:
    static constexpr int kBlockerKindCount = 7;

    GameScreenLooks(engine::PictureGlyphs& glyphs, const BoardLooks& board);

    // A wooden plate of that size in logical pixels (made on demand, not kept).
    static engine::Sprite Plate(const std::string& name, engine::Vector2 size);

    const engine::Sprite& MovesPlate() const { return movesPlate_; }
    const engine::Sprite& GoalPlate() const { return goalPlate_; }
    const engine::Sprite& GoalTile() const { return goalTile_; }
    // The goal of a fruit kind (baskets of its top-grade fruit), and of a blocker code.
    const engine::Sprite& GoalFruit(int kind) const;
    const engine::Sprite& GoalBlocker(int code) const;
    // The dark badge behind a goal's count.
    const engine::Sprite& CountBadge() const { return countBadge_; }
    // A green disc with a white tick: a goal done, and the mark that flies to it.
    const engine::Sprite& Check() const { return check_; }

    const engine::Sprite& CoinPill() const { return coinPill_; }
    const engine::Sprite& Coin() const { return coin_; }
    const engine::Sprite& RoundButton() const { return roundButton_; }
    const engine::Sprite& SettingsIcon() const { return settingsIcon_; }
    const engine::Sprite& RestartIcon() const { return restartIcon_; }

    const engine::Sprite& BoosterBar() const { return boosterBar_; }
    const engine::Sprite& BoosterBack() const { return boosterBack_; }
    const engine::Sprite& BoosterIcon(game::BoosterType type) const;
    const engine::Sprite& PricePlate() const { return pricePlate_; }
    const engine::Sprite& SmallCoin() const { return smallCoin_; }
    // Over a locked button: a shade, the padlock and the ribbon its "Level N" is written on.
    const engine::Sprite& LockShade() const { return lockShade_; }
    const engine::Sprite& Padlock() const { return padlock_; }
    const engine::Sprite& LockRibbon() const { return lockRibbon_; }

    const engine::Sprite& PopupBack() const { return popupBack_; }
    const engine::Sprite& IconDisc() const { return iconDisc_; }
    // The booster's name and what it does, set as one picture.
    const engine::Sprite& BoosterCaption(game::BoosterType type) const;
    const engine::Sprite& CloseButton() const { return closeButton_; }

    const engine::Sprite& OutOfMovesBack() const { return outOfMovesBack_; }
    const engine::Sprite& NoMergeBack() const { return noMergeBack_; }
    const engine::Sprite& OfferButton() const { return offerButton_; }
    const engine::Sprite& RetryButton() const { return retryButton_; }

    // Left-aligned lines in one picture, the first in bold; each line is tinted by its colour.
    struct Line {
        std::string text;
        int pixelSize;
        bool bold;
        engine::Color color;
    };
    static engine::Image Caption(const std::vector<Line>& lines, int gap = 2);

  private:
    engine::Sprite movesPlate_;
    engine::Sprite goalPlate_;
    engine::Sprite goalTile_;
    std::array<engine::Sprite, game::kFruitKindCount> goalFruit_;
    std::array<engine::Sprite, kBlockerKindCount> goalBlockers_;
    engine::Sprite countBadge_;
    engine::Sprite check_;
    engine::Sprite coinPill_;
    engine::Sprite coin_;
    engine::Sprite roundButton_;
    engine::Sprite settingsIcon_;
    engine::Sprite restartIcon_;
    engine::Sprite boosterBar_;
    engine::Sprite boosterBack_;
    std::array<engine::Sprite, 3> boosterIcons_;
    engine::Sprite pricePlate_;
    engine::Sprite smallCoin_;
    engine::Sprite lockShade_;
    engine::Sprite padlock_;
    engine::Sprite lockRibbon_;
    engine::Sprite popupBack_;
    engine::Sprite iconDisc_;
    std::array<engine::Sprite, 3> boosterCaptions_;
    engine::Sprite closeButton_;
    engine::Sprite outOfMovesBack_;
    engine::Sprite noMergeBack_;
    engine::Sprite offerButton_;
    engine::Sprite retryButton_;
};

}  // namespace app::scene
