/*
 * Tests a point against a rectangle around the object's position, using x and y only.
 */
#include "engine/input/BoxCollider.h"

#include "engine/render/Rect.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool BoxCollider::ContainsWorldPoint(Vector3 world) const {
    const Vector3 centre = gameObject().Position();
    return Rect::Centered({centre.x, centre.y}, size_).Contains({world.x, world.y});
}

}  // namespace engine
