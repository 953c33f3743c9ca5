#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/IAudioOutput.h"

namespace engine {

// Plays clips through SDL's mixer on 16 voices. When no audio device can be opened the output
// is muted and says why through Reason(); the game goes on without sound.
class MixerAudio final : public IAudioOutput {
  public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void Play(const AudioClip& clip, float volume) override;
    bool Muted() const override { return !open_; }
    const std::string& Reason() const { return reason_; }
    // Voices playing right now.
    int Playing() const;

  private:
    struct Chunk;

    Chunk& ChunkFor(const AudioClip& clip);

    bool open_ = false;
    std::string reason_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Chunk>> chunks_;
};

}  // namespace engine
