#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "game/state/GameEnums.h"

namespace engine {
class GameObject;
}

namespace game {
class ConfettiCamera;
class ParticleContainer;
}  // namespace game

namespace app::scene {

class BoardLooks;

// The board's view templates and effects, each a builder over the shared pictures. Views carry
// what their components need: sprites, layers by hit point, a tutorial highlight, a one-cell
// collider and a selectable. Effect copies play when made and remove themselves when done.
class BoardTemplates {
  public:
    explicit BoardTemplates(std::shared_ptr<const BoardLooks> looks);

    // Box 1 to 4 by its number, ice 2, chain 3, gelatin 2.
    static int HitPoints(game::BlockerType type);

    const BoardLooks& Looks() const { return *looks_; }

    engine::Template FruitItem() const;
    engine::Template Blocker(game::BlockerType type) const;
    engine::Template BackgroundTile() const;
    // A woven basket beside the board: kBasketSlotCount slot anchors, a look per sale state
    // (owned; on sale now, with its price; on sale later, greyed and locked), a tap target the
    // basket's size, a selectable and a highlight. Built showing the owned look, untappable.
    engine::Template Basket() const;

    engine::Template MergeParticle(int kind) const;
    engine::Template BombParticle() const;
    engine::Template BasketCompleteParticle() const;
    engine::Template IceBreakParticle() const;
    engine::Template ChainFirstBreakParticle() const;
    engine::Template ChainBreakParticle() const;
    engine::Template GelatinBreakParticle() const;
    engine::Template BoxFirstBreakParticle() const;
    engine::Template BoxBreakParticle() const;
    engine::Template BlenderAnimation() const;

    // Sets every effect template of the container, one merge effect per fruit kind.
    void FillParticleContainer(game::ParticleContainer& container) const;
    // Confetti cannons under `root` (the confetti camera's object), listed in `confetti`; they
    // wait to be played and stay for the next win.
    void AddConfetti(engine::GameObject& root, game::ConfettiCamera& confetti) const;

  private:
    std::shared_ptr<const BoardLooks> looks_;
};

}  // namespace app::scene
