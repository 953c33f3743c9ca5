/*
 * Starts the confetti systems together, skipping null entries so an unset slot does not stop the
 * rest.
 */
#include "game/board/ConfettiCamera.h"

#include "engine/render/ParticleSystem.h"

namespace game {

void ConfettiCamera::ConfettiPlay() {
    for (engine::ParticleSystem* confetti : _confettiList) {
        if (confetti != nullptr) {
            confetti->Play();
        }
    }
}

}  // namespace game
