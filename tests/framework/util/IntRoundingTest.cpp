/*
 * Checks two conversions to int at fractions, beyond both ends of the range and at NaN, which
 * gives 0.
 */
#include "framework/util/IntRounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using qv::drux::framework::utility::IntRounding;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(IntRoundingTest, FloorToIntFloorsAndClampsToTheIntRange) {
    const struct {
        float v;
        int expected;
    } cases[] = {
        {2.5f, 2},
        {-2.5f, -3},
        {-0.0f, 0},
        {3.0f, 3},
        {1e20f, kMax},
        {-1e20f, kMin},
        {std::numeric_limits<float>::infinity(), kMax},
        {-std::numeric_limits<float>::infinity(), kMin},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntRounding::FloorToInt(c.v), c.expected) << c.v;
    }
}

// Cutting goes towards zero, so -2.9 becomes -2 where flooring would give -3.
TEST(IntRoundingTest, ClampToIntCutsTheFractionAndClamps) {
    EXPECT_EQ(IntRounding::ClampToInt(-2.9), -2);
    // A double holds 2147483648 exactly, so this input lies just one past the range.
    EXPECT_EQ(IntRounding::ClampToInt(static_cast<double>(kMax) + 1.0), kMax);
    EXPECT_EQ(IntRounding::ClampToInt(static_cast<double>(kMin) - 1.0), kMin);
    EXPECT_EQ(IntRounding::ClampToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
