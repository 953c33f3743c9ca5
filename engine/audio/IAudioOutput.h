#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// Where clips are played. Several may play at once; a clip that finds no free voice is dropped.
class IAudioOutput {
  public:
    virtual ~IAudioOutput() = default;
    // Plays the clip once at a volume from 0 to 1; does nothing when muted.
    virtual void Play(const AudioClip& clip, float volume) = 0;
    virtual bool Muted() const = 0;
};

// No sound at all: headless runs, or a machine without an audio device.
class SilentAudio final : public IAudioOutput {
  public:
    void Play(const AudioClip&, float) override {}
    bool Muted() const override { return true; }
};

}  // namespace engine
