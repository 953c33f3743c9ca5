#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Selects by screen position the scene objects a finger is on: every enabled Selectable on an
// active object whose enabled BoxCollider (on the same object) contains the point, seen through
// the main camera. Hits come front to back: the higher sorting order first, then the nearer
// (smaller depth) first, then scene order; an object stands where its frontmost renderer (on it
// or below it) is drawn, or at sorting order 0 and its own depth without one. Without a main
// camera nothing is selected.
class FingerSelection : public Component {
  public:
    void Clear() { selected_.clear(); }
    // Clears, then selects at `screenPoint` (logical pixels from the bottom left).
    const std::vector<GameObject*>& Select(Vector2 screenPoint);
    // The objects of the last selection, front first.
    const std::vector<GameObject*>& Selected() const { return selected_; }

  private:
    std::vector<GameObject*> selected_;
};

}  // namespace engine
