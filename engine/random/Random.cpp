/*
 * Turns an int seed into a repeatable stream of 32-bit draws and maps them to int and float
 * ranges. InitState fills the four state words, NextRaw advances them, and Int and Float pass one
 * draw each to the static mappings, which hold no state and so work with another generator's
 * output too.
 */
#include "engine/random/Random.h"

#include <algorithm>

namespace engine {

namespace {

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint32_t SplitMix32(std::uint32_t& state) {
    std::uint32_t z = (state += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

Random::Random() {
    InitState(0);
}

Random::Random(int seed) {
    InitState(seed);
}

void Random::InitState(int seed) {
    std::uint32_t sm = static_cast<std::uint32_t>(seed);
    for (auto& word : s_) {
        word = SplitMix32(sm);
    }
    if (s_[0] == 0 && s_[1] == 0 && s_[2] == 0 && s_[3] == 0) {
        s_[0] = 1;  // the all-zero state is a fixed point
    }
}

std::uint32_t Random::NextRaw() {
    // Taken before the state moves on. The order of the steps below matters as well, since the
    // later ones use words already updated.
    const std::uint32_t result = Rotl(s_[1] * 5u, 7) * 9u;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::IntFromRaw(std::uint32_t raw, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened to 64 bits because the span can reach 2^32 - 1, which an int cannot hold.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The high half of the product scales the draw without a division: raw 0x80000000 with the
    // range 0 to 10 gives 5.
    const std::uint64_t offset = (static_cast<std::uint64_t>(raw) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(offset));
}

float Random::FloatFromRaw(std::uint32_t raw24, float minInclusive, float maxInclusive) {
    raw24 &= kFloatRawMax;
    if (raw24 == 0) {
        return minInclusive;
    }
    if (raw24 == kFloatRawMax) {
        return maxInclusive;
    }
    const float u = static_cast<float>(raw24) / static_cast<float>(kFloatRawMax);
    const float v = minInclusive + (maxInclusive - minInclusive) * u;
    // std::clamp needs its bounds in order, and a caller may pass the range reversed.
    const float lo = std::min(minInclusive, maxInclusive);
    const float hi = std::max(minInclusive, maxInclusive);
    return std::clamp(v, lo, hi);
}

int Random::Int(int minInclusive, int maxExclusive) {
    return IntFromRaw(NextRaw(), minInclusive, maxExclusive);
}

float Random::Float(float minInclusive, float maxInclusive) {
    // The shift keeps the top 24 bits, as many as a 32-bit float holds exactly.
    return FloatFromRaw(NextRaw() >> 8, minInclusive, maxInclusive);
}

}  // namespace engine
