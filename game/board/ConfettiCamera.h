#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The win confetti.
class ConfettiCamera : public engine::Component {
  public:
    std::vector<engine::ParticleSystem*> _confettiList;

    // Plays every confetti system, in list order.
    void ConfettiPlay();
};

}  // namespace game
