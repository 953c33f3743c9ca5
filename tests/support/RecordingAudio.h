#pragma once

#include <string>
#include <vector>

#include "engine/audio/IAudioOutput.h"

namespace testsupport {

// Keeps the name and volume of every clip played.
class RecordingAudio : public engine::IAudioOutput {
  public:
    struct Played {
        std::string clip;
        float volume;
        bool operator==(const Played&) const = default;
    };

    void Play(const engine::AudioClip& clip, float volume) override {
        played.push_back({clip.Name(), volume});
    }
    bool Muted() const override { return false; }

    std::vector<Played> played;
};

}  // namespace testsupport
