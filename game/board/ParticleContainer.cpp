/*
 * Spawns copies of effect templates at a given position. Ordinary effects need no further call,
 * while the blender blast is also handed the injected tween manager and started by hand, so Inject
 * must run before it.
 */
#include "game/board/ParticleContainer.h"

#include "engine/di/Resolver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/board/BlenderAnimation.h"

namespace game {

void ParticleContainer::Inject(engine::Resolver& resolver) {
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

void ParticleContainer::PlayParticle(engine::Vector3 pos, const engine::Template& particleSystem) {
    if (!particleSystem) {
        return;
    }
    engine::GameObject& copy = scene().Instantiate(particleSystem, nullptr);
    copy.SetPosition(pos);
}

void ParticleContainer::PlayBlenderAnimation(engine::Vector3 pos, float time) {
    if (!_blenderAnimation) {
        return;
    }
    engine::GameObject& copy = scene().Instantiate(_blenderAnimation, nullptr);
    copy.SetPosition(pos);
    if (BlenderAnimation* animation = copy.GetComponent<BlenderAnimation>()) {
        // The tween manager goes in before the animation starts. A template without a
        // BlenderAnimation is still placed, but nothing is started on it.
        animation->SetTweens(tweens_);
        animation->PlayAnimation(time);
    }
}

}  // namespace game
