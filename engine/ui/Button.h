#pragma once

#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"

namespace engine::ui {

// A clickable piece of UI. The taps that hit a graphic on its object or below it (with no
// nearer button in between) are its clicks; they run OnClick only while the button is enabled,
// active in the hierarchy and interactable. A tap that hits it is consumed either way.
class Button : public Component {
  public:
    Multicast<> OnClick;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    // Runs OnClick when the button may be clicked; returns whether it was.
    bool Click();

    // The button that a tap on `obj` belongs to: the nearest on it or above it; nullptr for
    // none.
    static Button* Of(const GameObject& obj);

  private:
    bool interactable_ = true;
};

}  // namespace engine::ui
