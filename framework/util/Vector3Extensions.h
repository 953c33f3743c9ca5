/*
 * Copies x, y and z unchanged between the engine's vector and the storable one, so a round trip
 * keeps the values.
 */
#pragma once

#include "engine/core/Vector3.h"
#include "framework/util/SerializableVector3.h"

namespace qv::drux::framework::extensions {

struct Vector3Extensions {
    static engine::Vector3 ToVector3(const utility::SerializableVector3& v) {
        return {v.x, v.y, v.z};
    }
    static utility::SerializableVector3 FromVector3(engine::Vector3 v) {
        return utility::SerializableVector3(v);
    }
};

}  // namespace qv::drux::framework::extensions
