#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace app::scene {

// The game's twelve feedback sounds, made from our own recipes at start-up, in PlaySound order:
// Merge, TargetMerge, CantMerge, Fail, Win, BoosterClick, Hammer, Swap, Sort, TNT, Blender,
// Blocker. Each is named after its PlaySound value, lasts under a second and starts and ends in
// silence.
class SoundPackClips {
  public:
    static std::vector<engine::AudioClipPtr> Make();
};

}  // namespace app::scene
