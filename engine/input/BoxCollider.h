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

  private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
