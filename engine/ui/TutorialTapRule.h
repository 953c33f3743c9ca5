#pragma once

namespace engine::ui {

// Which taps the tutorial lets through while it waits for the player. While the overlay is
// shown and the stored tutorial code is a waiting code, a tap that would reach the board or the
// HUD reaches only a visible highlighted object; at 504 only while hammer mode is armed, at 804
// only while swap mode is armed. With no highlighted object visible, or the awaited mode not
// armed, taps are free; outside waiting codes the overlay takes no taps.
class TutorialTapRule {
  public:
    struct Inputs {
        bool overlayShown = false;
        int tutorialCode = -1;
        bool hammerArmed = false;
        bool swapArmed = false;
        // Some highlighted object is visible.
        bool highlightVisible = false;
        // The tap lands on a highlighted object.
        bool hitsHighlight = false;
    };

    // 103, 105, 107, 502, 504, 802, 804 and 1202.
    static bool IsWaitingCode(int code);
    // Taps are held to the highlighted objects.
    static bool Restricts(const Inputs& in);
    // The tap may go on to its target.
    static bool MayReach(const Inputs& in) { return !Restricts(in) || in.hitsHighlight; }
};

}  // namespace engine::ui
