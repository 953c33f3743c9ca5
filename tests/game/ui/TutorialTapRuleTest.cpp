#include "game/ui/TutorialTapRule.h"

#include <gtest/gtest.h>

namespace {

using game::TutorialTapRule;

// Whether the tutorial holds taps to its highlights; the engine's gate lets taps go anyway
// when no highlight is visible.
TEST(TutorialTapRuleTest, WaitingStepsHoldTapsWhileTheCanvasIsShown) {
    struct Case {
        bool canvas;
        int code;
        bool hammer;
        bool swap;
        bool holds;
    };
    // clang-format off
    const Case cases[] = {
        // canvas code  hammer swap   holds
        {true,  103,  false, false, true},   // the waiting steps
        {true,  105,  false, false, true},
        {true,  107,  false, false, true},
        {true,  502,  false, false, true},
        {true,  802,  false, false, true},
        {true,  1202, false, false, true},
        {false, 103,  false, false, false},  // canvas hidden: free
        {true,  -1,   false, false, false},  // no step, or one that does not wait
        {true,  101,  false, false, false},
        {true,  108,  false, false, false},
        {true,  503,  true,  false, false},
        {true,  504,  true,  false, true},   // hammer armed: only the highlight
        {true,  504,  false, false, false},  // not armed yet: free
        {true,  504,  false, true,  false},
        {true,  804,  false, true,  true},   // swap armed: only the highlight
        {true,  804,  true,  false, false},
        {true,  804,  false, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(TutorialTapRule::HoldsTaps(c.canvas, c.code, c.hammer, c.swap), c.holds)
            << "canvas " << c.canvas << " code " << c.code << " hammer " << c.hammer << " swap "
            << c.swap;
    }
}

}  // namespace
