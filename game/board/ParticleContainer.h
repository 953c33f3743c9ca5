#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class TweenManager;
}

namespace game {

// The board's effect templates. Each copy plays on creation and removes itself when done.
class ParticleContainer : public engine::Component, public engine::IInjectable {
  public:
    engine::Template BombParticle;
    engine::Template BasketCompleteParticle;
    engine::Template IcebreakParticle;
    engine::Template ChainFirstBreakParticle;
    engine::Template ChainBreakParticle;
    engine::Template GelatinBreakParticle;
    engine::Template BoxFirstBreakParticle;
    engine::Template BoxBreakParticle;
    std::vector<engine::Template> MergeParticleList;  // by fruit kind
    engine::Template _blenderAnimation;

    void Inject(engine::Resolver& resolver) override;

    // A copy of the template at the top of the scene, at `pos`. An empty template plays nothing.
    void PlayParticle(engine::Vector3 pos, const engine::Template& particleSystem);
    // A copy of the blender blast at `pos`, each ring taking `time` seconds.
    void PlayBlenderAnimation(engine::Vector3 pos, float time);

  private:
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
