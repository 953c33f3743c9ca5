#pragma once

namespace game {

class GameModel;
class InputController;
class TutorialCanvas;

// Which taps the tutorial lets through while it waits for the player: while the canvas is
// shown and the stored code is a waiting code, a tap that would reach the board or the HUD
// reaches only a visible highlighted object; at 504 only while the hammer is armed, at 804 only
// while the swap is armed. The engine's tap gate asks HoldsTaps and does the rest: it lets taps
// go when no highlighted object is visible, and always passes taps on what is drawn above the
// canvas.
class TutorialTapRule {
  public:
    TutorialTapRule(const GameModel& gameModel, const TutorialCanvas& canvas,
                    const InputController& input);

    // 103, 105, 107, 502, 504, 802, 804 and 1202.
    static bool IsWaitingCode(int code);
    static bool HoldsTaps(bool canvasShown, int code, bool hammerArmed, bool swapArmed);
    // The same on the game as it stands.
    bool HoldsTaps() const;

  private:
    const GameModel& gameModel_;
    const TutorialCanvas& canvas_;
    const InputController& input_;
};

}  // namespace game
