#pragma once

#include <functional>

#include "engine/input/InputSystem.h"

namespace engine {

class FingerSelection;
class Scene;

// The tutorial tap rule (ui::TutorialTapRule) as the input system's gate. Taps on canvases
// drawn above the overlay's (fail panels, menus) always pass. For the others the rule decides,
// with the game's side of it from `state`: a UI tap hits a highlighted object when its graphic
// is highlighted; a tap for the finger-tap listeners does when the first object the selection
// finds there is.
class TutorialTapGate {
  public:
    // What the game knows: whether the overlay is shown, the stored tutorial code and which
    // booster mode is armed.
    struct State {
        bool overlayShown = false;
        int tutorialCode = -1;
        bool hammerArmed = false;
        bool swapArmed = false;
    };

    // `overlayOrder` is the sorting order of the overlay's canvas.
    TutorialTapGate(const Scene& scene, FingerSelection& selection, int overlayOrder,
                    std::function<State()> state);

    bool Allows(const InputSystem::TapTarget& target) const;
    // For InputSystem::SetTapGate; the gate must outlive the input system's use of it.
    InputSystem::TapGate AsGate() const {
        return [this](const InputSystem::TapTarget& t) {
            return Allows(t);
        };
    }

  private:
    const Scene& scene_;
    FingerSelection& selection_;
    int overlayOrder_;
    std::function<State()> state_;
};

}  // namespace engine
