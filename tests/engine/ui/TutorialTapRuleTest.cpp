#include "engine/ui/TutorialTapRule.h"

#include <gtest/gtest.h>

namespace {

using engine::ui::TutorialTapRule;

TEST(TutorialTapRuleTest, WaitingStepsHoldTapsToVisibleHighlights) {
    struct Case {
        bool overlay;
        int code;
        bool hammer;
        bool swap;
        bool highlight;
        bool onHighlight;
        bool reaches;
    };
    // clang-format off
    const Case cases[] = {
        // overlay code  hammer swap  visible  on it  reaches
        {true,  103,  false, false, true,  false, false},  // a waiting step: only the highlight
        {true,  103,  false, false, true,  true,  true},
        {true,  105,  false, false, true,  false, false},
        {true,  107,  false, false, true,  false, false},
        {true,  502,  false, false, true,  false, false},
        {true,  802,  false, false, true,  false, false},
        {true,  1202, false, false, true,  false, false},
        {true,  103,  false, false, false, false, true},   // no highlight visible: free
        {false, 103,  false, false, true,  false, true},   // overlay hidden: free
        {true,  -1,   false, false, true,  false, true},   // no step, or one that does not wait
        {true,  101,  false, false, true,  false, true},
        {true,  108,  false, false, true,  false, true},
        {true,  503,  true,  false, true,  false, true},
        {true,  504,  true,  false, true,  false, false},  // hammer armed: only the highlight
        {true,  504,  true,  false, true,  true,  true},
        {true,  504,  false, false, true,  false, true},   // not armed yet: free
        {true,  504,  false, true,  true,  false, true},
        {true,  804,  false, true,  true,  false, false},  // swap armed: only the highlight
        {true,  804,  false, true,  true,  true,  true},
        {true,  804,  true,  false, true,  false, true},
        {true,  804,  false, true,  false, false, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        const TutorialTapRule::Inputs in{c.overlay, c.code,      c.hammer,
                                         c.swap,    c.highlight, c.onHighlight};
        EXPECT_EQ(TutorialTapRule::MayReach(in), c.reaches)
            << "overlay " << c.overlay << " code " << c.code << " hammer " << c.hammer << " swap "
            << c.swap << " visible " << c.highlight << " on it " << c.onHighlight;
    }
}

}  // namespace
