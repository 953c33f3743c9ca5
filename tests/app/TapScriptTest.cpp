/*
 * Checks the parsing of tap scripts from text in memory; the file name is passed only for the
 * messages, and the screen size for the bounds. One test covers comments, blank lines and
 * ordering, the other the messages for bad lines.
 */
#include "app/TapScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using app::ScriptError;
using app::TapScript;

TEST(TapScriptTest, LinesBecomeTapsInTimeOrder) {
    const auto taps = TapScript::Parse(
        "# opening taps\n"
        "1.5 270 480   # the middle\n"
        "\n"
        "0.25 0 960\n"
        "1.5 10 20\n",
        "taps.txt", 540, 960);
    ASSERT_EQ(taps.size(), 3u);
    EXPECT_EQ(taps[0].time, 0.25);
    // A y equal to the screen's height is accepted: the far edge counts as inside.
    EXPECT_EQ(taps[0].y, 960.0f);
    // Two taps share the time 1.5; the one written first must stay first, so the sort has to be
    // stable.
    EXPECT_EQ(taps[1].x, 270.0f);
    EXPECT_EQ(taps[2].x, 10.0f);
}

TEST(TapScriptTest, ABadLineNamesTheFileAndTheLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    for (const Case& c : {Case{"1 2\n", "taps.txt:1: expected '<seconds> <x> <y>'"},
                          Case{"# ok\n1 2 3 4\n", "taps.txt:2: expected"},
                          Case{"\n\nsoon 1 2\n", "taps.txt:3: expected"},
                          Case{"-1 10 10\n", "taps.txt:1: the time must be 0 or more"},
                          Case{"1 541 10\n", "taps.txt:1: the tap (541, 10) lies outside"},
                          Case{"1 10 -2\n", "taps.txt:1: the tap (10, -2) lies outside"}}) {
        try {
            TapScript::Parse(c.text, "taps.txt", 540, 960);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const ScriptError& e) {
            // Finding the message at position 0 means that the error starts with it; the rest of
            // the text is free.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

}  // namespace
