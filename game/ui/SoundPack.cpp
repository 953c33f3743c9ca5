/*
 * Passes the container on to the pack's audio source, when one is set.
 */
#include "game/ui/SoundPack.h"

#include "engine/audio/AudioSource.h"

namespace game {

void SoundPack::Inject(engine::Resolver& resolver) {
    if (AudioSource != nullptr) {
        AudioSource->Inject(resolver);
    }
}

}  // namespace game
