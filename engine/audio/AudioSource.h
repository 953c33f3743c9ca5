#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioOutput.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays clips once on the audio output it is given (by injection, or SetOutput).
class AudioSource : public Component, public IInjectable {
  public:
    void Inject(Resolver& resolver) override;
    void SetOutput(IAudioOutput* output) { output_ = output; }

    // Plays the clip once at the volume; no clip or no output plays nothing.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);

    float Volume() const { return volume_; }
    void SetVolume(float v) { volume_ = v; }

  private:
    IAudioOutput* output_ = nullptr;
    float volume_ = 1.0f;
};

}  // namespace engine
