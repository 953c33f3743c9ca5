/*
 * Maps linear progress to eased progress with one closed formula per curve.
 */
#include "engine/tween/Ease.h"

namespace engine {

namespace {
// Sets the overshoot: InBack dips to about -0.1 near t = 0.42, and OutBack mirrors it, peaking
// near 1.1.
constexpr float kBack = 1.70158f;
}

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Ease::OutBounce: {
            // n is d squared, so the first arc reaches exactly 1 at t = 1/d; the later arcs bottom
            // out at 0.75, 0.9375 and 0.984375.
            constexpr float n = 7.5625f;
            constexpr float d = 2.75f;
            if (t < 1.0f / d) {
                return n * t * t;
            }
            if (t < 2.0f / d) {
                const float u = t - 1.5f / d;
                return n * u * u + 0.75f;
            }
            if (t < 2.5f / d) {
                const float u = t - 2.25f / d;
                return n * u * u + 0.9375f;
            }
            // Returns an exact 1 instead of a rounded sum.
            if (t >= 1.0f) {
                return 1.0f;
            }
            const float u = t - 2.625f / d;
            return n * u * u + 0.984375f;
        }
        case Ease::OutQuad:
            return -t * (t - 2.0f);
    }
    return t;
}

}  // namespace engine
