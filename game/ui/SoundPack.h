#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

// The scene's feedback sounds: one clip per PlaySound value, in its order, and the audio source
// they are all played on. The scene fills both.
class SoundPack : public engine::Component, public engine::IInjectable {
  public:
    // Hands the container's audio output to the audio source, so registering the pack is all
    // the source needs.
    void Inject(engine::Resolver& resolver) override;

    std::vector<engine::AudioClipPtr> Clips;
    engine::AudioSource* AudioSource = nullptr;
};

}  // namespace game
