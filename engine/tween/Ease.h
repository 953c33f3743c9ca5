#pragma once

namespace engine {

// The easing curves of the tween engine. OutQuad is the default curve.
enum class Ease { Linear, InBack, OutBack, OutBounce, OutQuad };

// The curve's value at t in [0, 1]; every curve gives 0 at 0 and 1 at 1 (the back curves
// overshoot in between).
float Evaluate(Ease ease, float t);

}  // namespace engine
