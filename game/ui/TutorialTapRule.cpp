/*
 * Decides whether the tutorial holds taps back. The static overload works on plain values and
 * needs no scene or model; the member one reads the canvas's visibility, the stored code and the
 * armed modes anew at each call and passes them on.
 */
#include "game/ui/TutorialTapRule.h"

#include "engine/scene/GameObject.h"
#include "game/state/GameModel.h"
#include "game/ui/InputController.h"
#include "game/ui/TutorialCanvas.h"

namespace game {

TutorialTapRule::TutorialTapRule(const GameModel& gameModel, const TutorialCanvas& canvas,
                                 const InputController& input)
    : gameModel_(gameModel), canvas_(canvas), input_(input) {}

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

bool TutorialTapRule::HoldsTaps(bool canvasShown, int code, bool hammerArmed, bool swapArmed) {
    if (!canvasShown || !IsWaitingCode(code)) {
        return false;
    }
    // Code 504 with the hammer not armed gives false, so the player can still reach the button
    // that arms it.
    if (code == 504) {
        return hammerArmed;
    }
    if (code == 804) {
        return swapArmed;
    }
    return true;
}

bool TutorialTapRule::HoldsTaps() const {
    const InputController::Modes modes = input_.ArmedModes();
    return HoldsTaps(canvas_.gameObject().ActiveInHierarchy(), gameModel_.Tutorial(), modes.hammer,
                     modes.swapFruit);
}

}  // namespace game
