#pragma once

#include <array>
#include <cstdint>

#include "engine/random/IRandom.h"

namespace engine {

// The engine's generator: xoshiro128** (Blackman and Vigna), 128 bits of state, one 32-bit
// output per draw.
//
// - Before its first seed its state is the one InitState(0) gives, so an unseeded generator
//   always produces the same sequence.
// - InitState(seed) fills the four state words from splitmix32 run on the seed's bits
//   (state word i is the i-th splitmix32 output starting from the seed).
// - Int(lo, hi) takes one raw draw r and returns lo + floor(r * (hi - lo) / 2^32), so it never
//   returns hi; with hi <= lo it returns lo (and still draws once).
// - Float(lo, hi) takes one raw draw, keeps its top 24 bits u, and returns lo for u = 0, hi for
//   u = 2^24 - 1, and otherwise lo + (hi - lo) * (u / (2^24 - 1)) in 32-bit floats, clamped into
//   the range; both ends can come out.
class Random final : public IRandom {
  public:
    Random();
    explicit Random(int seed);

    void InitState(int seed) override;
    int Int(int minInclusive, int maxExclusive) override;
    float Float(float minInclusive, float maxInclusive) override;

    // The next raw 32-bit output.
    std::uint32_t NextRaw();

    static constexpr std::uint32_t kFloatRawMax = (1u << 24) - 1u;
    // The float that a raw draw whose top 24 bits are `raw24` maps to.
    static float FloatFromRaw(std::uint32_t raw24, float minInclusive, float maxInclusive);
    static int IntFromRaw(std::uint32_t raw, int minInclusive, int maxExclusive);

  private:
    std::array<std::uint32_t, 4> s_{};
};

}  // namespace engine
