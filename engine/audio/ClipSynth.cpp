/*
 * Computes clips sample by sample at AudioClip::kSampleRate. Tone and Chirp share Sweep, which
 * multiplies a waveform by the envelope and the gain; Noise applies the same envelope to filtered
 * random values. Layer sums finished clips into a new one and scales it down if its peak is too
 * high.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random/Random.h"

namespace engine {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

float WaveAt(ClipSynth::Wave wave, double phase) {
    // Only the fraction of the phase counts, so callers can let it grow: 3.25 gives 0.25, where
    // the sine peaks and the triangle crosses zero.
    const double p = phase - std::floor(phase);  // 0..1
    switch (wave) {
        case ClipSynth::Wave::Sine:
            return static_cast<float>(std::sin(kTau * p));
        case ClipSynth::Wave::Square:
            return p < 0.5 ? 0.7f : -0.7f;
        case ClipSynth::Wave::Triangle:
            return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case ClipSynth::Wave::Saw:
            return static_cast<float>(2.0 * p - 1.0) * 0.6f;
    }
    return 0.0f;
}

std::size_t Frames(float seconds) {
    // Fractions of a sample are cut off, and a negative time gives 0, hence an empty clip; 0.5
    // seconds gives 22050.
    return static_cast<std::size_t>(std::max(0.0f, seconds) * AudioClip::kSampleRate);
}

AudioClipPtr Sweep(std::string name, float fromHz, float toHz, float seconds, ClipSynth::Wave wave,
                   Envelope envelope, float gain) {
    const std::size_t n = Frames(seconds);
    std::vector<float> samples(n);
    double phase = 0.0;
    // A pitch of zero or less has no usable ratio; 1 then holds the pitch at fromHz.
    const double ratio = fromHz > 0.0f && toHz > 0.0f ? static_cast<double>(toHz) / fromHz : 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / AudioClip::kSampleRate;
        // Runs from 0 at the first sample to 1 at the last; a single sample would otherwise divide
        // by zero.
        const double u = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
        // Equal times give equal pitch ratios: from 200 to 800 Hz the ratio is 4, and halfway the
        // pitch is 400, not 500.
        const double hz = fromHz * std::pow(ratio, u);
        // The phase is summed step by step, so the wave stays continuous while the pitch changes.
        phase += hz / AudioClip::kSampleRate;
        samples[i] = gain * ClipSynth::EnvelopeAt(envelope, t, seconds) * WaveAt(wave, phase);
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

}  // namespace

float ClipSynth::EnvelopeAt(const Envelope& e, float t, float length) {
    if (t < 0.0f || t > length) {
        return 0.0f;
    }
    float level;
    // A stage of zero length is skipped, which also avoids dividing by it.
    if (e.attack > 0.0f && t < e.attack) {
        level = t / e.attack;
    } else if (e.decay > 0.0f && t < e.attack + e.decay) {
        // What is left of the fall goes from 1 to 0. With curve 2 and sustain 0.6, halfway gives
        // 0.5 squared, 0.25, and a level of 0.6 + 0.4 * 0.25 = 0.7.
        const float left = 1.0f - (t - e.attack) / e.decay;
        const float fall = std::pow(left, std::max(e.curve, 0.01f));
        level = e.sustain + (1.0f - e.sustain) * fall;
    } else {
        level = e.sustain;
    }
    // The fade multiplies whatever stage is active. A release longer than the sound fades from the
    // start: length 0.1 and release 0.2 begin at half level.
    const float releaseStart = length - e.release;
    if (e.release > 0.0f && t > releaseStart) {
        level *= std::max(0.0f, (length - t) / e.release);
    }
    return level;
}

AudioClipPtr ClipSynth::Tone(std::string name, float hz, float seconds, Wave wave,
                             Envelope envelope, float gain) {
    return Sweep(std::move(name), hz, hz, seconds, wave, envelope, gain);
}

AudioClipPtr ClipSynth::Chirp(std::string name, float fromHz, float toHz, float seconds, Wave wave,
                              Envelope envelope, float gain) {
    return Sweep(std::move(name), fromHz, toHz, seconds, wave, envelope, gain);
}

AudioClipPtr ClipSynth::Noise(std::string name, float seconds, Envelope envelope, float gain,
                              float brightness, int seed) {
    const std::size_t n = Frames(seconds);
    std::vector<float> samples(n);
    Random random(seed);
    // At 0 the filter would never leave silence, hence the lower bound; at 1 the noise passes
    // through unfiltered.
    const float alpha = std::clamp(brightness, 0.02f, 1.0f);
    // Two poles: one alone lets too much hiss through for a dull thud or a distant boom.
    float first = 0.0f;
    float filtered = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / AudioClip::kSampleRate;
        first += alpha * (random.Float(-1.0f, 1.0f) - first);
        filtered += alpha * (first - filtered);
        samples[i] = gain * EnvelopeAt(envelope, t, seconds) * filtered;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

AudioClipPtr ClipSynth::Layer(std::string name, const std::vector<AudioClipPtr>& clips,
                              const std::vector<float>& offsets) {
    std::vector<float> out;
    for (std::size_t c = 0; c < clips.size(); ++c) {
        if (!clips[c]) {
            continue;
        }
        // A clip without an offset starts at 0. Samples are added index by index, so the clips are
        // expected to be at kSampleRate, the rate the result gets.
        const std::size_t start = Frames(c < offsets.size() ? offsets[c] : 0.0f);
        const std::vector<float>& in = clips[c]->Samples();
        if (out.size() < start + in.size()) {
            out.resize(start + in.size(), 0.0f);
        }
        for (std::size_t i = 0; i < in.size(); ++i) {
            out[start + i] += in[i];
        }
    }
    float peak = 0.0f;
    for (float v : out) {
        peak = std::max(peak, std::fabs(v));
    }
    // One factor for the whole clip keeps the balance between layers: a peak of 1.9 halves every
    // sample, while a sum peaking at 0.95 or less is left alone.
    if (peak > 0.95f) {
        for (float& v : out) {
            v *= 0.95f / peak;
        }
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(out));
}

}  // namespace engine
