/*
 * Feeds timed presses and releases straight to a tap detector and checks which pairs come back as
 * a tap at the release point.
 */
#include "engine/input/TapDetector.h"

#include <gtest/gtest.h>

namespace {

using engine::TapDetector;
using engine::Vector2;

TEST(TapDetectorTest, APressAndItsReleaseMakeOneTapWhenCloseInPlaceAndTime) {
    struct Case {
        Vector2 release;
        double after;
        bool tap;
    };
    // The limits are 10 pixels in a straight line and 0.3 s: (107, 207) is about 9.9 away and
    // counts, (108, 208) about 11.3 and does not.
    const Case cases[] = {
        {{100.0f, 200.0f}, 0.0, true},    {{110.0f, 200.0f}, 0.1, true},
        {{100.0f, 189.9f}, 0.1, false},   {{107.0f, 207.0f}, 0.1, true},
        {{108.0f, 208.0f}, 0.1, false},   {{100.0f, 200.0f}, 0.3, true},
        {{100.0f, 200.0f}, 0.301, false},
    };
    for (const Case& c : cases) {
        TapDetector d;
        d.Press({100.0f, 200.0f}, 5.0);
        const auto tap = d.Release(c.release, 5.0 + c.after);
        ASSERT_EQ(tap.has_value(), c.tap)
            << c.release.x << ", " << c.release.y << " after " << c.after;
        if (tap) {
            EXPECT_EQ(*tap, c.release);
        }
    }
}

TEST(TapDetectorTest, OnlyAReleaseAfterAPressCounts) {
    TapDetector d;
    EXPECT_FALSE(d.Release({1.0f, 1.0f}, 0.0));
    d.Press({1.0f, 1.0f}, 0.0);
    d.Press({50.0f, 50.0f}, 0.2);  // the later press is the one released
    // Measured from the second press this is 0.25 s; from the first it would be 0.45 s and too
    // late.
    EXPECT_TRUE(d.Release({50.0f, 50.0f}, 0.45));
    EXPECT_FALSE(d.Release({50.0f, 50.0f}, 0.46)) << "one release per press";
}

}  // namespace
