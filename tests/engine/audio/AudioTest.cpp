/*
 * Checks clip synthesis by looking at the samples, then playback through the mixer and the haptics
 * fallback. Clips are built from recipes of pitch, length, wave and envelope, and they reach the
 * mixer directly or through an AudioSource that has been given an output. When no device can be
 * opened the mixer stays usable but mutes itself and keeps a reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/IHaptics.h"
#include "engine/audio/MixerAudio.h"
#include "engine/time/FrameLoop.h"

namespace {

using engine::ClipSynth;

// The largest distance from zero on either side, or 0 for a clip with no samples.
float Peak(const engine::AudioClip& c) {
    float p = 0.0f;
    for (float v : c.Samples()) {
        p = std::max(p, std::fabs(v));
    }
    return p;
}

TEST(ClipSynthTest, RecipesGiveClipsOfTheirLengthWithinTheirGain) {
    const engine::Envelope env{0.01f, 0.05f, 0.5f, 0.05f};
    auto tone = ClipSynth::Tone("merge", 660.0f, 0.2f, ClipSynth::Wave::Sine, env, 0.4f);
    // At 44100 samples a second, 0.2 seconds is 8820 samples.
    EXPECT_EQ(tone->Samples().size(), static_cast<std::size_t>(0.2f * 44100));
    EXPECT_NEAR(tone->Length(), 0.2, 1e-3);
    EXPECT_LE(Peak(*tone), 0.4f);
    EXPECT_GT(Peak(*tone), 0.3f);
    EXPECT_NEAR(tone->Samples().back(), 0.0f, 1e-3f) << "the release fades to silence";

    auto a = ClipSynth::Noise("box", 0.1f, env, 0.5f, 0.3f, 7);
    auto b = ClipSynth::Noise("box", 0.1f, env, 0.5f, 0.3f, 7);
    EXPECT_EQ(a->Samples(), b->Samples()) << "the same recipe gives the same clip";
    // Equal samples do not make two clips the same one; each keeps its own id.
    EXPECT_NE(a->Id(), b->Id());

    auto chirp = ClipSynth::Chirp("swap", 300.0f, 900.0f, 0.15f, ClipSynth::Wave::Triangle, env);
    auto layered = ClipSynth::Layer("win", {tone, chirp, tone, tone}, {0.0f, 0.05f, 0.0f, 0.0f});
    // The chirp starts at 0.05 and lasts 0.15, so it ends together with the tones at 0.2.
    EXPECT_NEAR(layered->Length(), 0.2, 1e-3);
    // The three tones start together and each peaks between 0.3 and 0.4, so a plain sum could
    // reach 1.2; the mix has to be held to 0.95.
    EXPECT_LE(Peak(*layered), 0.95f);
}

TEST(ClipSynthTest, ACurvedDecayFallsFasterFirstAndMeetsTheStraightOneAtItsEnds) {
    const engine::Envelope straight{0.0f, 1.0f, 0.2f, 0.0f};
    engine::Envelope struck = straight;
    struck.curve = 3.0f;
    // The straight decay goes from 1 to 0.2 in one second, so halfway it is 1 - 0.8 * 0.5 = 0.6.
    // With curve 3 the remaining half is cubed, giving 0.2 + 0.8 * 0.125 = 0.3.
    EXPECT_FLOAT_EQ(ClipSynth::EnvelopeAt(straight, 0.5f, 2.0f), 0.6f);
    EXPECT_FLOAT_EQ(ClipSynth::EnvelopeAt(struck, 0.5f, 2.0f), 0.2f + 0.8f * 0.125f);
    // The start of the decay, its end and a point on the level held after it, where the curve must
    // make no difference.
    for (float t : {0.0f, 1.0f, 1.5f}) {
        EXPECT_FLOAT_EQ(ClipSynth::EnvelopeAt(struck, t, 2.0f),
                        ClipSynth::EnvelopeAt(straight, t, 2.0f))
            << t;
    }
}

TEST(MixerAudioTest, ClipsPlayThroughTheDummyDriverSeveralAtOnce) {
    engine::MixerAudio audio;
    ASSERT_FALSE(audio.Muted()) << audio.Reason();
    auto clip = ClipSynth::Tone("t", 440.0f, 0.5f, ClipSynth::Wave::Square, {});
    audio.Play(*clip, 1.0f);
    audio.Play(*clip, 0.3f);
    EXPECT_GE(audio.Playing(), 1);

    engine::FrameLoop loop;
    auto& source = loop.scene().CreateObject("sound").AddComponent<engine::AudioSource>();
    source.PlayOneShot(clip.get());  // no output yet: nothing
    source.SetOutput(&audio);
    source.PlayOneShot(clip.get(), 0.5f);
    source.PlayOneShot(nullptr);  // no clip: nothing
}

TEST(MixerAudioTest, WithoutAnAudioDeviceTheOutputIsMuted) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    const std::string saved = before != nullptr ? before : "";
    // Has to be set before the mixer is constructed, since SDL picks its driver when audio is
    // initialised.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        engine::MixerAudio audio;
        EXPECT_TRUE(audio.Muted());
        EXPECT_FALSE(audio.Reason().empty());
        // Playing on a muted output is allowed and starts nothing, so callers need not test Muted
        // first.
        audio.Play(*ClipSynth::Tone("t", 440.0f, 0.1f, ClipSynth::Wave::Sine, {}), 1.0f);
        EXPECT_EQ(audio.Playing(), 0);
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

TEST(HapticsTest, ADesktopRecordsThePresetsItCannotPlay) {
    engine::DesktopHaptics haptics;
    EXPECT_FALSE(haptics.CanVibrate());
    haptics.Play(5);
    haptics.Play(1);
    EXPECT_EQ(haptics.Played(), (std::vector<int>{5, 1}));
}

}  // namespace
