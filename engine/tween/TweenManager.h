#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/random/IRandom.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

// Makes and runs tweens. Step (the frame loop's tween step) first resumes the awaiters of tweens
// killed since the last step, in kill order, then advances the tweens in creation order; a tween
// made during the step first advances in the next tick. Tweens start from the values they find
// when made and count their duration from the tick that made them; several tweens may drive one
// property, the later one winning each frame. A tween whose object has been destroyed is killed.
class TweenManager {
  public:
    // `cosmetic` draws the shakes, so looks never shift the board's random draws.
    TweenManager(const Clock& clock, IRandom& cosmetic);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenPtr Move(GameObject& obj, Vector3 to, float duration);
    TweenPtr LocalMove(GameObject& obj, Vector3 to, float duration);
    // A local move by `by` from the local position at the start.
    TweenPtr LocalMoveBy(GameObject& obj, Vector3 by, float duration);
    TweenPtr Scale(GameObject& obj, Vector3 to, float duration);
    // Moves the world position to `to` while hopping `jumps` times `power` high.
    TweenPtr Jump(GameObject& obj, Vector3 to, float power, int jumps, float duration);
    // Shakes the world position around where it is and ends there. Vibrato is shakes per
    // second, randomness the spread of each new direction in degrees (0 to 180).
    TweenPtr ShakePosition(GameObject& obj, float duration, float strength, int vibrato,
                           float randomness, bool snapping, bool fadeOut);
    // Drives a float through `set`, from get() at the start to `to`. `target` is what Kill(target)
    // matches; `life`, when given, kills the tween once that object is destroyed.
    TweenPtr Float(const void* target, std::function<float()> get, std::function<void(float)> set,
                   float to, float duration, GameObject* life = nullptr);
    // Calls `call` once `delay` seconds have passed (unscaled time when `unscaled`).
    TweenPtr DelayedCall(float delay, std::function<void()> call, bool unscaled = false,
                         const void* target = nullptr);

    // Kill without completing; the return values count the tweens killed.
    bool Kill(const TweenPtr& tween);
    int Kill(const void* target);
    int KillAll();

    // Room for tweens and sequences; the lists grow as needed, so this only reserves.
    void SetCapacity(int tweens, int sequences);

    void Step();

    // Tweens that have neither completed nor been killed.
    std::size_t ActiveCount() const;

  private:
    TweenPtr Add(const void* target, GameObject* life, float duration, bool unscaled,
                 std::function<void(float, float)> apply);
    void Resume(Tween& t, TweenResult result);

    const Clock& clock_;
    IRandom& cosmetic_;
    std::vector<TweenPtr> tweens_;
    std::vector<std::shared_ptr<detail::WaitNode>> killed_;
};

}  // namespace engine
