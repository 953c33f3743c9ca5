/*
 * Converts clips of float samples to 16-bit stereo and plays them on a fixed pool of mixer voices.
 * The constructor sets open_ only once the device is open, and without it Play, Playing and the
 * destructor leave the mixer alone. Play asks ChunkFor for the buffer, which converts a clip on
 * first use and then serves it from chunks_ by the clip's id.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr int kVoices = 16;
constexpr int kChannels = 2;
}  // namespace

struct MixerAudio::Chunk {
    // ChunkFor has already resampled these to the device rate, and chunk points into them, so they
    // must not be reallocated while it exists.
    std::vector<Sint16> pcm;  // interleaved stereo at the clip's own rate, resampled below
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
};

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason_ = std::string("no audio: ") + SDL_GetError();
        return;
    }
    // The device format is fixed, so our buffers can go to the mixer as they are.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) !=
        0) {
        reason_ = std::string("no audio: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kVoices);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    if (!open_) {
        return;
    }
    // Voices stop before their buffers go, and the chunks are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudio::Chunk& MixerAudio::ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.Id());
    if (it != chunks_.end()) {
        return *it->second;
    }
    auto c = std::make_unique<Chunk>();
    const std::vector<float>& in = clip.Samples();
    // Source samples per output frame: at half the device rate step is 0.5, so 100 samples give
    // 200 frames, each sample used twice.
    const double step = static_cast<double>(clip.SampleRate()) / AudioClip::kSampleRate;
    const std::size_t frames =
        static_cast<std::size_t>(std::floor(static_cast<double>(in.size()) / step));
    c->pcm.reserve(frames * kChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        // Play has turned away empty clips, so size() - 1 cannot wrap.
        const std::size_t src = std::min(in.size() - 1, static_cast<std::size_t>(i * step));
        const float v = std::clamp(in[src], -1.0f, 1.0f);
        const auto s = static_cast<Sint16>(std::lround(v * 32767.0f));
        c->pcm.push_back(s);
        c->pcm.push_back(s);
    }
    c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->pcm.data()),
                                 static_cast<Uint32>(c->pcm.size() * sizeof(Sint16)));
    // The chunk lives on the heap, so this reference outlasts the move and any rehash.
    Chunk& ref = *c;
    chunks_.emplace(clip.Id(), std::move(c));
    return ref;
}

void MixerAudio::Play(const AudioClip& clip, float volume) {
    if (!open_ || clip.Samples().empty()) {
        return;
    }
    Chunk& c = ChunkFor(clip);
    if (c.chunk == nullptr) {
        return;
    }
    // Set the voice's volume before it starts, so no sample plays at the old one.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        return;  // every voice busy: this clip is dropped
    }
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, c.chunk, 0);
}

int MixerAudio::Playing() const {
    return open_ ? Mix_Playing(-1) : 0;
}

}  // namespace engine
