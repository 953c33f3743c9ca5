/*
 * Checks that generators repeat for one seed and that raw draws map onto ranges by fixed rules:
 * integers stop short of the upper end, floats include it. The mapping is tested with extreme raw
 * values passed in directly, so the edges do not depend on luck.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/random/SeededRandom.h"

namespace {

using engine::Random;

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    Random a(42);
    Random b(1);
    b.InitState(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Int(0, 1000), b.Int(0, 1000));
        ASSERT_EQ(a.Float(0.0f, 1.0f), b.Float(0.0f, 1.0f));
    }
    Random c(43);
    Random d(42);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        same += c.Int(0, 1000) == d.Int(0, 1000) ? 1 : 0;
    }
    // At one chance in 1000 per pair, 100 pairs give about 0.1 matches.
    EXPECT_LT(same, 10);
}

TEST(RandomTest, AnUnseededGeneratorStartsFromAFixedState) {
    Random fresh;
    Random zero(0);
    EXPECT_EQ(fresh.NextRaw(), zero.NextRaw());
}

TEST(RandomTest, IntNeverReturnsItsUpperEnd) {
    EXPECT_EQ(Random::IntFromRaw(std::numeric_limits<std::uint32_t>::max(), 0, 100), 99);
    EXPECT_EQ(Random::IntFromRaw(0, 0, 100), 0);
    EXPECT_EQ(Random::IntFromRaw(std::numeric_limits<std::uint32_t>::max(), -5, -4), -5);
    // The width of this range is 2^32 - 1, more than an int holds.
    EXPECT_EQ(Random::IntFromRaw(std::numeric_limits<std::uint32_t>::max(),
                                 std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max() - 1);
    Random r(7);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 3000; ++i) {
        const int v = r.Int(29, 32);
        ASSERT_GE(v, 29);
        ASSERT_LT(v, 32);
        ++seen[static_cast<std::size_t>(v - 29)];
    }
    // About 1000 of the 3000 draws should fall on each of the three values; with a fixed seed the
    // counts repeat from run to run.
    for (int n : seen) {
        EXPECT_GT(n, 800);
    }
    // An empty or reversed range gives its first argument instead of failing.
    EXPECT_EQ(r.Int(5, 5), 5);
    EXPECT_EQ(r.Int(5, 2), 5);
}

TEST(RandomTest, TheSmallestAndLargestRawDrawsGiveExactlyTheEndsOfAFloatRange) {
    struct Range {
        float lo, hi;
    };
    for (const Range r : {Range{0.0f, 1.0f}, Range{0.1f, 0.3f}, Range{-2.5f, 1.75f},
                          Range{0.0f, 1.75f}, Range{0.0f, 0.0f}}) {
        // Compared without tolerance, so rounding may not push the result off either end, not even
        // for 0.1 to 0.3.
        EXPECT_EQ(Random::FloatFromRaw(0, r.lo, r.hi), r.lo);
        EXPECT_EQ(Random::FloatFromRaw(Random::kFloatRawMax, r.lo, r.hi), r.hi);
        const float mid = Random::FloatFromRaw(Random::kFloatRawMax / 2, r.lo, r.hi);
        EXPECT_GE(mid, r.lo);
        EXPECT_LE(mid, r.hi);
    }
}

TEST(RandomTest, ASeededListGeneratorRepeatsForOneSeed) {
    engine::SeededRandom a(9);
    engine::SeededRandom b(9);
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(a.Next(0, 10), b.Next(0, 10));
    }
}

}  // namespace
