#include "app/scene/SoundPackClips.h"

#include "engine/audio/ClipSynth.h"

namespace app::scene {

namespace {

using engine::AudioClipPtr;
using engine::ClipSynth;
using engine::Envelope;
using Wave = ClipSynth::Wave;

// Equal-tempered pitches of the phrases below.
constexpr float kC4 = 261.63f;
constexpr float kEb4 = 311.13f;
constexpr float kG4 = 392.00f;
constexpr float kC5 = 523.25f;
constexpr float kD5 = 587.33f;
constexpr float kE5 = 659.26f;
constexpr float kG5 = 783.99f;
constexpr float kA5 = 880.00f;
constexpr float kC6 = 1046.50f;
constexpr float kG6 = 1567.98f;

// A struck sound: a quick rise, then a fall to silence that lingers as `curve` grows.
Envelope Struck(float seconds, float curve) {
    return {0.002f, seconds - 0.006f, 0.0f, 0.004f, curve};
}

// A held note: rises, settles a little and fades at its end.
Envelope Held(float seconds) {
    return {0.008f, 0.08f, 0.65f, seconds * 0.35f, 1.0f};
}

// A bell: a fundamental with two brighter partials that die away sooner.
AudioClipPtr Bell(float hz, float seconds, float gain) {
    return ClipSynth::Layer(
        {},
        {ClipSynth::Tone({}, hz, seconds, Wave::Sine, Struck(seconds, 2.5f), gain),
         ClipSynth::Tone({}, hz * 2.0f, seconds * 0.6f, Wave::Sine, Struck(seconds * 0.6f, 3.0f),
                         gain * 0.35f),
         ClipSynth::Tone({}, hz * 3.01f, seconds * 0.35f, Wave::Sine, Struck(seconds * 0.35f, 3.0f),
                         gain * 0.15f)},
        {0.0f, 0.0f, 0.0f});
}

// A brassy note: a square for the edge over a triangle for the body.
AudioClipPtr Brass(float hz, float seconds, float gain) {
    return ClipSynth::Layer(
        {},
        {ClipSynth::Tone({}, hz, seconds, Wave::Square, Held(seconds), gain * 0.35f),
         ClipSynth::Tone({}, hz, seconds, Wave::Triangle, Held(seconds), gain * 0.65f)},
        {0.0f, 0.0f});
}

// Two fruit squeezed into one: a soft rising bubble pop.
AudioClipPtr Merge() {
    return ClipSynth::Layer(
        "Merge",
        {ClipSynth::Chirp({}, 300.0f, 640.0f, 0.09f, Wave::Sine, Struck(0.09f, 2.0f), 0.6f),
         ClipSynth::Chirp({}, 600.0f, 1280.0f, 0.05f, Wave::Sine, Struck(0.05f, 2.0f), 0.12f)},
        {0.0f, 0.0f});
}

// A goal reached: two bright bell notes a fifth apart.
AudioClipPtr TargetMerge() {
    return ClipSynth::Layer("TargetMerge", {Bell(kC6, 0.42f, 0.4f), Bell(kG6, 0.45f, 0.35f)},
                            {0.0f, 0.08f});
}

// Nothing to merge: a dull "uh-uh", two soft thuds, the second lower, with no brightness in
// them; the triangle's few overtones keep them heard on small speakers, which drop the lowest
// notes.
AudioClipPtr CantMerge() {
    auto thud = [](float hz, float seconds, int seed) {
        return ClipSynth::Layer(
            {},
            {ClipSynth::Chirp({}, hz, hz * 0.6f, seconds, Wave::Sine, Struck(seconds, 2.0f), 0.5f),
             ClipSynth::Chirp({}, hz * 0.8f, hz * 0.55f, seconds, Wave::Triangle,
                              Struck(seconds, 2.0f), 0.25f),
             ClipSynth::Noise({}, 0.04f, Struck(0.04f, 2.0f), 1.5f, 0.04f, seed)},
            {0.0f, 0.0f, 0.0f});
    };
    return ClipSynth::Layer("CantMerge", {thud(210.0f, 0.09f, 11), thud(160.0f, 0.13f, 12)},
                            {0.0f, 0.1f});
}

// Out of luck: a falling minor phrase, its last note sagging.
AudioClipPtr Fail() {
    auto note = [](float hz, float toHz, float seconds) {
        return ClipSynth::Layer(
            {},
            {ClipSynth::Chirp({}, hz, toHz, seconds, Wave::Triangle, Held(seconds), 0.45f),
             ClipSynth::Chirp({}, hz * 2.0f, toHz * 2.0f, seconds, Wave::Sine, Held(seconds),
                              0.08f)},
            {0.0f, 0.0f});
    };
    return ClipSynth::Layer(
        "Fail", {note(kG4, kG4, 0.19f), note(kEb4, kEb4, 0.19f), note(kC4, kC4 * 0.94f, 0.44f)},
        {0.0f, 0.2f, 0.4f});
}

// A level won: a rising arpeggio to a held top note over its chord.
AudioClipPtr Win() {
    return ClipSynth::Layer(
        "Win",
        {Brass(kC5, 0.11f, 0.5f), Brass(kE5, 0.11f, 0.5f), Brass(kG5, 0.11f, 0.5f),
         Brass(kC6, 0.42f, 0.5f), Bell(kE5, 0.42f, 0.12f), Bell(kG5, 0.42f, 0.12f)},
        {0.0f, 0.09f, 0.18f, 0.27f, 0.27f, 0.27f});
}

// A booster or a purchase taken: a tick and a quick upward zip with a sparkle on top.
AudioClipPtr BoosterClick() {
    return ClipSynth::Layer(
        "BoosterClick",
        {ClipSynth::Noise({}, 0.012f, Struck(0.012f, 1.0f), 0.5f, 0.9f, 5),
         ClipSynth::Chirp({}, 500.0f, 1500.0f, 0.11f, Wave::Triangle, Struck(0.11f, 1.5f), 0.4f),
         ClipSynth::Tone({}, 1760.0f, 0.07f, Wave::Sine, Struck(0.07f, 2.0f), 0.2f)},
        {0.0f, 0.0f, 0.06f});
}

// The hammer lands: a knock with a low body and a short metallic ring.
AudioClipPtr Hammer() {
    return ClipSynth::Layer(
        "Hammer",
        {ClipSynth::Noise({}, 0.04f, Struck(0.04f, 2.0f), 0.5f, 0.5f, 23),
         ClipSynth::Chirp({}, 220.0f, 90.0f, 0.2f, Wave::Sine, Struck(0.2f, 3.0f), 0.5f),
         ClipSynth::Tone({}, 1250.0f, 0.16f, Wave::Sine, Struck(0.16f, 4.0f), 0.18f),
         ClipSynth::Tone({}, 1830.0f, 0.12f, Wave::Sine, Struck(0.12f, 4.0f), 0.12f)},
        {0.0f, 0.0f, 0.0f, 0.0f});
}

// Two fruit trade places: a swoop up and back down.
AudioClipPtr Swap() {
    const Envelope glide{0.01f, 0.04f, 0.8f, 0.04f, 1.0f};
    return ClipSynth::Layer(
        "Swap",
        {ClipSynth::Chirp({}, 330.0f, 880.0f, 0.12f, Wave::Triangle, glide, 0.4f),
         ClipSynth::Chirp({}, 880.0f, 330.0f, 0.13f, Wave::Triangle, glide, 0.4f),
         ClipSynth::Noise({}, 0.24f, {0.06f, 0.1f, 0.5f, 0.08f, 1.0f}, 0.25f, 0.3f, 31)},
        {0.0f, 0.11f, 0.0f});
}

// The board shuffles itself in order: a rippling run of little ticks up a pentatonic scale.
AudioClipPtr Sort() {
    std::vector<AudioClipPtr> parts;
    std::vector<float> offsets;
    const float scale[] = {kC5, kD5, kE5, kG5, kA5, kC6};
    for (int i = 0; i < 6; ++i) {
        const float at = 0.045f * static_cast<float>(i);
        parts.push_back(
            ClipSynth::Tone({}, scale[i], 0.07f, Wave::Sine, Struck(0.07f, 2.0f), 0.38f));
        offsets.push_back(at);
        parts.push_back(ClipSynth::Noise({}, 0.01f, Struck(0.01f, 1.0f), 0.25f, 0.7f, 40 + i));
        offsets.push_back(at);
    }
    return ClipSynth::Layer("Sort", parts, offsets);
}

// The TNT goes off: a crack, then a deep rumbling boom.
AudioClipPtr Tnt() {
    return ClipSynth::Layer(
        "TNT",
        {ClipSynth::Noise({}, 0.03f, Struck(0.03f, 1.5f), 0.3f, 0.9f, 51),
         ClipSynth::Noise({}, 0.6f, Struck(0.6f, 3.0f), 1.3f, 0.12f, 52),
         ClipSynth::Chirp({}, 120.0f, 35.0f, 0.5f, Wave::Sine, Struck(0.5f, 2.0f), 0.45f)},
        {0.0f, 0.0f, 0.0f});
}

// The blender whirls through a cell: a buzzing upward whirr.
AudioClipPtr Blender() {
    const Envelope whirr{0.01f, 0.18f, 0.2f, 0.03f, 1.5f};
    return ClipSynth::Layer("Blender",
                            {ClipSynth::Chirp({}, 180.0f, 520.0f, 0.2f, Wave::Saw, whirr, 0.3f),
                             ClipSynth::Chirp({}, 184.0f, 532.0f, 0.2f, Wave::Saw, whirr, 0.3f),
                             ClipSynth::Noise({}, 0.2f, whirr, 0.4f, 0.4f, 61)},
                            {0.0f, 0.0f, 0.0f});
}

// A blocker takes a hit: a short, woody crack.
AudioClipPtr Blocker() {
    return ClipSynth::Layer(
        "Blocker",
        {ClipSynth::Noise({}, 0.035f, Struck(0.035f, 2.0f), 0.6f, 0.6f, 71),
         ClipSynth::Tone({}, 620.0f, 0.08f, Wave::Triangle, Struck(0.08f, 3.0f), 0.4f),
         ClipSynth::Tone({}, 930.0f, 0.06f, Wave::Sine, Struck(0.06f, 3.0f), 0.2f)},
        {0.0f, 0.0f, 0.0f});
}

}  // namespace

std::vector<engine::AudioClipPtr> SoundPackClips::Make() {
    return {Merge(),  TargetMerge(), CantMerge(), Fail(), Win(),     BoosterClick(),
            Hammer(), Swap(),        Sort(),      Tnt(),  Blender(), Blocker()};
}

}  // namespace app::scene
