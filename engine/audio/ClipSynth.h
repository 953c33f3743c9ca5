#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The loudness of a sound over its length: a linear rise, a fall to the sustain level, a hold,
// and a linear fade at the end (seconds; sustain from 0 to 1). A curve of 1 makes the fall a
// straight line; a larger one drops fast and then lingers, as a struck or plucked thing rings.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.6f;
    float release = 0.05f;
    float curve = 1.0f;
};

// Makes short clips from our own recipes, so no sound file ships with the game. The same recipe
// always gives the same samples.
class ClipSynth {
  public:
    enum class Wave { Sine, Square, Triangle, Saw };

    static AudioClipPtr Tone(std::string name, float hz, float seconds, Wave wave,
                             Envelope envelope, float gain = 0.5f);
    // A tone gliding from one pitch to another (exponentially, as the ear hears pitch).
    static AudioClipPtr Chirp(std::string name, float fromHz, float toHz, float seconds, Wave wave,
                              Envelope envelope, float gain = 0.5f);
    // A burst of noise; `brightness` from 0 (dull) to 1 (hiss) sets a two-pole low-pass.
    static AudioClipPtr Noise(std::string name, float seconds, Envelope envelope, float gain,
                              float brightness, int seed);
    // The clips laid over each other, each starting at its offset in seconds; the sum is limited
    // so it never clips.
    static AudioClipPtr Layer(std::string name, const std::vector<AudioClipPtr>& clips,
                              const std::vector<float>& offsets);

    // The envelope's gain at time t of a sound `length` seconds long.
    static float EnvelopeAt(const Envelope& e, float t, float length);
};

}  // namespace engine
