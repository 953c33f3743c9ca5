/*
 * Measures the clips that SoundPackClips makes, working from their samples. Peak and RMS levels
 * tell whether a clip is loud enough and stays below clipping. To compare clips, each is cut into
 * overlapping frames, sent through an FFT and summed into pitch bands, and the resulting
 * spectrograms are scored in pairs. The last test writes the clips to disk. All tests read one
 * shared set of clips.
 */
#include "app/scene/SoundPackClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Spectrogram = std::vector<std::vector<double>>;

const std::vector<engine::AudioClipPtr>& Clips() {
    // Built on the first call and kept for the whole run, so the tests can hold references to it
    // and pay for the synthesis once.
    static const std::vector<engine::AudioClipPtr> clips = app::scene::SoundPackClips::Make();
    return clips;
}

double Peak(const std::vector<float>& s) {
    double p = 0.0;
    for (float v : s) {
        p = std::max(p, static_cast<double>(std::fabs(v)));
    }
    return p;
}

double Rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count && i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    // Divides by the count asked for, not by the samples found, so a range that runs past the end
    // is measured as if silence followed. A count of 0 gives 0 and avoids 0/0.
    return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

// The loudness of the loudest 50 ms, so a long quiet tail does not hide a loud start.
double LoudestRms(const std::vector<float>& s) {
    const std::size_t window = engine::AudioClip::kSampleRate / 20;
    // Covers a clip shorter than the window, for which the loop below never runs.
    double best = Rms(s, 0, std::min(window, s.size()));
    // Windows overlap, each starting a fifth of a window (10 ms) after the last, so a loud moment
    // is not missed by being split between two windows.
    for (std::size_t at = 0; at + window <= s.size(); at += window / 5) {
        best = std::max(best, Rms(s, at, window));
    }
    return best;
}

// In-place radix-2 transform; the size must be a power of two, since the halving and doubling
// below reach every element only then. It first reorders the input, then merges transforms of
// length 1 into 2, 4 and so on up to n.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        // Keeps j as i with its bits reversed by adding 1 from the top bit downwards. For n = 8, i
        // = 1, 2, 3, 4 gives j = 4, 2, 6, 1.
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        // Swaps each pair once; without the test, the second visit would undo the first.
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                // Both inputs are saved before either slot is overwritten. Here w is the k-th
                // power of step, the rotation for this pair of halves.
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Magnitudes in 32 bands spaced as the ear hears pitch (50 Hz to 16 kHz), in frames of 1024
// samples every 512: what a clip sounds like, and when.
Spectrogram SpectrogramOf(const std::vector<float>& s) {
    constexpr std::size_t kFrame = 1024;
    constexpr std::size_t kBands = 32;
    const double lowest = 50.0;
    const double highest = 16000.0;
    Spectrogram out;
    for (std::size_t start = 0; start < s.size(); start += kFrame / 2) {
        std::vector<std::complex<double>> a(kFrame);
        for (std::size_t i = 0; i < kFrame; ++i) {
            // Frames that reach past the end are filled with silence, so the tail of the clip is
            // still measured.
            const double v = start + i < s.size() ? s[start + i] : 0.0;
            // Fades the frame to 0 at both ends; a hard cut there would spread energy into bands
            // where the sound has none.
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi *
                                                     static_cast<double>(i) / (kFrame - 1));
            a[i] = v * hann;
        }
        Fft(a);
        std::vector<double> bands(kBands, 0.0);
        // Bin 0 is the constant offset, not a pitch. The input is real, so the bins above the
        // middle only mirror those below and are left out.
        for (std::size_t k = 1; k < kFrame / 2; ++k) {
            const double hz = static_cast<double>(k) * engine::AudioClip::kSampleRate / kFrame;
            if (hz < lowest || hz >= highest) {
                continue;
            }
            // Equal ratios of frequency get equal widths: 800 Hz gives 32 * ln(16) / ln(320) =
            // 15.4, so band 15. The range check above keeps the index within 0 to 31, as 16000 Hz
            // itself would give 32.
            const auto band = static_cast<std::size_t>(kBands * std::log(hz / lowest) /
                                                       std::log(highest / lowest));
            // Power is summed here, and the root taken once per band afterwards.
            bands[band] += std::norm(a[k]);
        }
        for (double& b : bands) {
            b = std::sqrt(b);
        }
        out.push_back(std::move(bands));
    }
    return out;
}

// 1 for the same sound, 0 for sounds with no pitch at the same time in common; the shorter one
// is taken to go on in silence.
double Likeness(const Spectrogram& a, const Spectrogram& b) {
    double ab = 0.0;
    double aa = 0.0;
    double bb = 0.0;
    for (std::size_t f = 0; f < std::max(a.size(), b.size()); ++f) {
        for (std::size_t k = 0; k < 32; ++k) {
            const double x = f < a.size() ? a[f][k] : 0.0;
            const double y = f < b.size() ? b[f][k] : 0.0;
            ab += x * y;
            aa += x * x;
            bb += y * y;
        }
    }
    // The cosine of the angle between the two spectrograms, so making one clip louder throughout
    // does not change the score. Both need some energy: a silent one gives 0/0, and NaN fails the
    // comparisons in the tests.
    return ab / std::sqrt(aa * bb);
}

TEST(SoundPackClipsTest, TwelveClipsInPlaySoundOrder) {
    std::vector<std::string> names;
    for (const auto& clip : Clips()) {
        names.push_back(clip->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Merge", "TargetMerge", "CantMerge", "Fail", "Win",
                                               "BoosterClick", "Hammer", "Swap", "Sort", "TNT",
                                               "Blender", "Blocker"}));
    // Made anew at every start, and the same every time.
    const auto again = app::scene::SoundPackClips::Make();
    // Stops here on a different count, since the loop indexes both lists by the same i.
    ASSERT_EQ(again.size(), Clips().size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i]->Samples(), Clips()[i]->Samples()) << Clips()[i]->Name();
    }
}

TEST(SoundPackClipsTest, EachIsAudibleShorterThanASecondAndStartsAndEndsInSilence) {
    for (const auto& clip : Clips()) {
        SCOPED_TRACE(clip->Name());
        const std::vector<float>& s = clip->Samples();
        ASSERT_FALSE(s.empty());
        EXPECT_GT(clip->Length(), 0.05);
        EXPECT_LT(clip->Length(), 1.0);
        // Loud enough to hear at full volume (about -20 dBFS at its loudest, peaks over -10),
        // never clipped, and with room for a few to overlap.
        EXPECT_GT(LoudestRms(s), 0.1);
        // Taken over the whole clip, so a short burst followed by long silence does not pass.
        EXPECT_GT(Rms(s, 0, s.size()), 0.05);
        EXPECT_GT(Peak(s), 0.3);
        EXPECT_LT(Peak(s), 0.9);
        // A jump at either end would be heard as a click.
        EXPECT_LT(std::fabs(s.front()), 0.01f);
        EXPECT_LT(std::fabs(s.back()), 0.01f);
    }
}

TEST(SoundPackClipsTest, NoTwoAreAlike) {
    std::vector<Spectrogram> spectrograms;
    for (const auto& clip : Clips()) {
        spectrograms.push_back(SpectrogramOf(clip->Samples()));
    }
    // Checks the measure itself: a clip against itself must score 1.
    EXPECT_NEAR(Likeness(spectrograms[0], spectrograms[0]), 1.0, 1e-9);
    for (std::size_t i = 0; i < spectrograms.size(); ++i) {
        for (std::size_t j = i + 1; j < spectrograms.size(); ++j) {
            EXPECT_LT(Likeness(spectrograms[i], spectrograms[j]), 0.8)
                << Clips()[i]->Name() << " and " << Clips()[j]->Name();
        }
    }
}

// Writes each clip as a 16-bit mono WAV file beside the screenshots, to be listened to.
TEST(SoundPackClipsTest, WrittenAsWaveFilesToListenTo) {
    const std::filesystem::path dir = std::filesystem::path(ORCHARD_SCREENSHOT_DIR) / "clips";
    std::filesystem::create_directories(dir);
    for (std::size_t i = 0; i < Clips().size(); ++i) {
        const engine::AudioClip& clip = *Clips()[i];
        // The padded index keeps the files in play order when sorted by name, as in 00-Merge.wav.
        const std::filesystem::path path =
            dir / ((i < 10 ? "0" : "") + std::to_string(i) + "-" + clip.Name() + ".wav");
        std::ofstream out(path, std::ios::binary);
        // WAV numbers are little-endian and these bytes go out in the machine's own order, so the
        // writer relies on a little-endian host.
        auto u32 = [&out](std::uint32_t v) {
            out.write(reinterpret_cast<const char*>(&v), 4);
        };
        auto u16 = [&out](std::uint16_t v) {
            out.write(reinterpret_cast<const char*>(&v), 2);
        };
        const auto bytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
        const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
        out.write("RIFF", 4);
        // Counts all that follows this field: 36 more header bytes and the samples. For 100
        // samples that is 36 + 200 = 236, in a file of 244 bytes.
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(rate);
        // Bytes per second, then bytes per sample frame, then bits per sample: one channel of 2
        // bytes.
        u32(rate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        for (float v : clip.Samples()) {
            // The clamp keeps the product within 16 bits; 1.0 becomes 32767 and -1.0 becomes
            // -32767.
            const auto pcm =
                static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
            out.write(reinterpret_cast<const char*>(&pcm), 2);
        }
        // Closing flushes the buffer, so a failed write shows in the stream state and the size on
        // disk is final.
        out.close();
        ASSERT_TRUE(out) << path;
        EXPECT_EQ(std::filesystem::file_size(path), 44u + bytes) << path;
    }
}

}  // namespace
