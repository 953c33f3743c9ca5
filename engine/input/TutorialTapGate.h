#pragma once

#include <functional>

#include "engine/input/InputSystem.h"

namespace engine {

class FingerSelection;
class Scene;

// The tutorial overlay as the input system's gate. Taps on canvases drawn above the overlay's
// (fail panels, menus) always pass. The others pass unless the game holds taps to the
// highlighted objects now and one of them is visible; then only a tap that hits a highlighted
// object goes on: a UI tap when its graphic is highlighted, a tap for the finger-tap listeners
// when the first object the selection finds there is.
class TutorialTapGate {
  public:
    // Asked for each tap that would reach the board or the HUD: whether the game holds taps to
    // the highlighted objects now.
    using HoldsTaps = std::function<bool()>;

    // `overlayOrder` is the sorting order of the overlay's canvas.
    TutorialTapGate(const Scene& scene, FingerSelection& selection, int overlayOrder,
                    HoldsTaps holdsTaps);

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
    HoldsTaps holdsTaps_;
};

}  // namespace engine
