/*
 * Stores samples under an id drawn from an atomic counter, so clips created on different threads
 * still get distinct ids.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      id_(nextId++) {}

double AudioClip::Length() const {
    return static_cast<double>(samples_.size()) / sampleRate_;
}

}  // namespace engine
