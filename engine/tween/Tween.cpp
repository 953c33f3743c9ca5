/*
 * Gives a resumed routine the tween's outcome, from its wait node if it parked, otherwise from the
 * tween's state.
 */
#include "engine/tween/Tween.h"

namespace engine {

TweenResult Tween::Awaiter::await_resume() {
    detail::Unpark(node_);
    if (node_) {
        return node_->result == static_cast<int>(TweenResult::Killed) ? TweenResult::Killed
                                                                      : TweenResult::Completed;
    }
    // A null tween reads as Killed.
    return tween_ && tween_->IsCompleted() ? TweenResult::Completed : TweenResult::Killed;
}

}  // namespace engine
