/*
 * Decides from the passed inputs alone whether taps are restricted, keeping no state between
 * calls.
 */
#include "engine/ui/TutorialTapRule.h"

namespace engine::ui {

bool TutorialTapRule::IsWaitingCode(int code) {
    switch (code) {
        case 103:
        case 105:
        case 107:
        case 502:
        case 504:
        case 802:
        case 804:
        case 1202:
            return true;
        default:
            return false;
    }
}

bool TutorialTapRule::Restricts(const Inputs& in) {
    if (!in.overlayShown || !IsWaitingCode(in.tutorialCode) || !in.highlightVisible) {
        return false;
    }
    // At 504 with the overlay and highlight visible but hammerArmed false, this returns false, so
    // MayReach accepts even a tap off the highlight.
    if (in.tutorialCode == 504) {
        return in.hammerArmed;
    }
    if (in.tutorialCode == 804) {
        return in.swapArmed;
    }
    return true;
}

}  // namespace engine::ui
