/*
 * Sends four arms outward from the centre at an even speed and schedules the object's own removal.
 */
#include "game/board/BlenderAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kReach = 30.0f;
}

void BlenderAnimation::PlayAnimation(float time) {
    // The time is per unit of distance: 0.1 gives a 3 s sweep and removal after 3.1 s.
    const float duration = time * kReach;
    // Without a tween manager the arms stay put, but the removal below is still scheduled.
    if (tweens_ != nullptr) {
        const std::pair<engine::Handle<engine::GameObject>, engine::Vector3> arms[] = {
            {_blenderUp, {0.0f, kReach, 0.0f}},
            {_blenderDown, {0.0f, -kReach, 0.0f}},
            {_blenderLeft, {-kReach, 0.0f, 0.0f}},
            {_blenderRight, {kReach, 0.0f, 0.0f}},
        };
        for (const auto& [arm, to] : arms) {
            if (engine::GameObject* obj = arm.Get()) {
                tweens_->LocalMove(*obj, to, duration)->SetEase(engine::Ease::Linear);
            }
        }
    }
    scene().DestroyAfter(gameObject(), static_cast<double>(time * (kReach + 1.0f)));
}

}  // namespace game
