#pragma once

#include <optional>

#include "engine/core/Vector3.h"

namespace engine {

// Turns a press and the release after it into a finger tap: they must lie within kMaxDistance
// logical pixels and kMaxSeconds of unscaled time of each other (both limits included). The
// tap is at the release position. A release without a press, or after one too far or too long
// ago, is no tap; a new press replaces one not yet released.
class TapDetector {
  public:
    static constexpr float kMaxDistance = 10.0f;
    static constexpr double kMaxSeconds = 0.3;

    void Press(Vector2 position, double time);
    std::optional<Vector2> Release(Vector2 position, double time);

  private:
    std::optional<Vector2> pressedAt_;
    double pressTime_ = 0.0;
};

}  // namespace engine
