/*
 * Passes clips to an output it does not own, multiplying the source's volume by the scale of the
 * call.
 */
#include "engine/audio/AudioSource.h"

#include "engine/di/Resolver.h"

namespace engine {

void AudioSource::Inject(Resolver& resolver) {
    output_ = resolver.TryResolve<IAudioOutput>();
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (clip != nullptr && output_ != nullptr) {
        output_->Play(*clip, volume_ * volumeScale);
    }
}

}  // namespace engine
