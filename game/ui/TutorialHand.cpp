/*
 * Turns an enum value into an animator trigger, and moves the hand with a tween that a coroutine
 * waits for.
 */
#include "game/ui/TutorialHand.h"

#include <stdexcept>

#include "engine/tween/TweenManager.h"
#include "engine/ui/Animator.h"

namespace game {

namespace {

const char* TriggerName(HandAnimEnum anim) {
    switch (anim) {
        case HandAnimEnum::Tap:
            return "Tap";
        case HandAnimEnum::Open:
            return "Open";
        case HandAnimEnum::Idle:
            return "Idle";
    }
    // Reached only by a value that no case names.
    return "";
}

}  // namespace

void TutorialHand::HandAnimTrigger(HandAnimEnum handAnimEnum) {
    if (_animator != nullptr) {
        _animator->SetTrigger(TriggerName(handAnimEnum));
    }
}

engine::Task<void> TutorialHand::HandMove(engine::Vector3 targetPos) {
    if (tweens_ == nullptr) {
        throw std::logic_error("TutorialHand: no tween engine was handed over");
    }
    engine::TweenPtr move = tweens_->Move(gameObject(), targetPos, kMoveSeconds);
    // Set before the co_await, which suspends this coroutine until the move ends.
    move->SetEase(engine::Ease::Linear);
    co_await move;
}

}  // namespace game
