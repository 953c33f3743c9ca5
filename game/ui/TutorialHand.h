#pragma once

#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "game/state/GameEnums.h"

namespace engine {
class TweenManager;
namespace ui {
class Animator;
}  // namespace ui
}  // namespace engine

namespace game {

// The tutorial's pointing hand: its animations and its moves over the screen. Its canvas hands
// over the tween engine.
class TutorialHand : public engine::Component {
  public:
    // With the triggers "Tap", "Open" and "Idle".
    engine::ui::Animator* _animator = nullptr;

    static constexpr float kMoveSeconds = 0.5f;

    void SetTweens(engine::TweenManager* tweens) { tweens_ = tweens; }

    void HandAnimTrigger(HandAnimEnum handAnimEnum);
    // Moves the hand (its world position, a screen point) to `targetPos` over 0.5 s, linear;
    // ends when the move has completed or was stopped, the hand then where the stop left it.
    engine::Task<void> HandMove(engine::Vector3 targetPos);

  private:
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
