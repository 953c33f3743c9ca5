#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// A rectangle in world units, centred on its object, that finger selection tests taps against;
// a disabled collider is never hit.
class BoxCollider : public Component {
  public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    // Whether the world point lies on the rectangle (its left and lower edges included), seen
    // along the view axis: the rectangle keeps its size whatever the object's scale or turn.
    // Only the geometry counts, not whether the collider is enabled.
    bool ContainsWorldPoint(Vector3 world) const;

  private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
