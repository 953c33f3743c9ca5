#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Promise.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class TweenManager;

enum class TweenResult { Completed, Killed };

// One running animation of a value over time, made by the TweenManager. It completes (end value
// applied, OnComplete raised, awaiters resumed) in the tween step of the first tick at or past
// its start plus its duration, or is killed without completing.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    bool IsActive() const { return state_ == State::Running; }
    bool IsCompleted() const { return state_ == State::Completed; }
    bool IsKilled() const { return state_ == State::Killed; }

    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    Ease GetEase() const { return ease_; }
    double Duration() const { return duration_; }
    const void* Target() const { return target_; }

    Multicast<> OnComplete;

    class Awaiter : public detail::ParkedAwaiter {
      public:
        explicit Awaiter(std::shared_ptr<Tween> t) : tween_(std::move(t)) {}
        // A tween that has already ended continues at once.
        bool await_ready() const noexcept { return !tween_ || !tween_->IsActive(); }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            if (detail::DestroyIfCancelled(h)) {
                return true;
            }
            node_ = detail::Park(h);
            tween_->waiters_.push_back(node_);
            return true;
        }
        TweenResult await_resume();

      private:
        std::shared_ptr<Tween> tween_;
    };

    // `co_await *tween` (or a tween's setter chain) waits for it like `co_await tweenPtr`.
    Awaiter operator co_await() { return Awaiter(shared_from_this()); }

  private:
    friend class TweenManager;

    enum class State { Running, Completed, Killed };

    State state_ = State::Running;
    const void* target_ = nullptr;
    std::weak_ptr<GameObject> life_;
    bool hasLife_ = false;
    double start_ = 0.0;
    double duration_ = 0.0;
    bool unscaled_ = false;
    Ease ease_ = Ease::OutQuad;
    std::function<void(float raw, float eased)> apply_;
    std::vector<std::shared_ptr<detail::WaitNode>> waiters_;
};

using TweenPtr = std::shared_ptr<Tween>;

// `co_await tween` waits for it to end: Completed, or Killed (resumed in the next tween step
// after the kill, never inside the kill call).
inline Tween::Awaiter operator co_await(const TweenPtr& tween) {
    return Tween::Awaiter(tween);
}

}  // namespace engine
