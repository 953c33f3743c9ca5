#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A short sound: mono samples from -1 to 1 at a sample rate.
class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);

    const std::string& Name() const { return name_; }
    const std::vector<float>& Samples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }
    double Length() const;
    // Tells clips apart for caches, whatever their address.
    std::uint64_t Id() const { return id_; }

  private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
    std::uint64_t id_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
