#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class Scene;
}

namespace game {
class SoundPack;
}

namespace app::scene {

// Builds the scene object of the sound pack: the clips and the audio source they play on. The
// source reaches the audio output once the pack is registered with the container.
class SoundPackScene {
  public:
    // With the twelve clips of SoundPackClips, synthesised now.
    static game::SoundPack& Build(engine::Scene& scene);
    static game::SoundPack& Build(engine::Scene& scene, std::vector<engine::AudioClipPtr> clips);
};

}  // namespace app::scene
