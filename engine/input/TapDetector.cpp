/*
 * Remembers the latest press and decides at the release whether the two make a tap.
 */
#include "engine/input/TapDetector.h"

namespace engine {

namespace {
// Sums of frame steps land a hair beside round figures.
constexpr double kTimeSlack = 1e-9;
}  // namespace

void TapDetector::Press(Vector2 position, double time) {
    pressedAt_ = position;
    pressTime_ = time;
}

std::optional<Vector2> TapDetector::Release(Vector2 position, double time) {
    if (!pressedAt_) {
        return std::nullopt;
    }
    const Vector2 from = *pressedAt_;
    // Cleared before the tests, so a failed release uses up the press as well.
    pressedAt_.reset();
    // Compares squares: a move of 6 by 8 pixels gives 100, which still passes.
    const bool near = (position - from).SqrMagnitude() <= kMaxDistance * kMaxDistance;
    const bool quick = time - pressTime_ <= kMaxSeconds + kTimeSlack;
    if (!near || !quick) {
        return std::nullopt;
    }
    return position;
}

}  // namespace engine
