/*
 * Holds three floats that start at zero and can be given singly or copied from an engine vector.
 */
#pragma once

#include "engine/core/Vector3.h"

namespace qv::drux::framework::utility {

// A storable vector of three floats.
class SerializableVector3 {
  public:
    SerializableVector3() = default;
    SerializableVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Explicit, so an engine vector is never converted silently.
    explicit SerializableVector3(engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

}  // namespace qv::drux::framework::utility
