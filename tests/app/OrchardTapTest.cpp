/*
 * Runs the real program on tap scripts and compares what it prints. Each test writes its script to
 * a folder under the screenshot directory and passes the path on the command line. The expected
 * text is exact, so an extra line on standard output or standard error fails the test too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/OrchardRun.h"

namespace {

using testsupport::OrchardRun;

// Runs `env <env> orchard <args>`, capturing standard output and error together.
OrchardRun Orchard(const std::string& env, const std::string& args) {
    return testsupport::RunOrchard(env, args, "2>&1");
}

std::string Script(const std::string& name, const std::string& text) {
    const std::filesystem::path dir = std::filesystem::path(ORCHARD_SCREENSHOT_DIR) / "scripts";
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / name;
    std::ofstream(path) << text;
    return path.string();
}

// The placeholder scene's button lies at (270, 100), 240 x 72.
TEST(OrchardTapTest, ScriptedTapsOnTheButtonPrintClickedOncePerTap) {
    // Centred on (270, 100), the button spans x 150 to 390 and y 64 to 136. So (389, 135) is just
    // inside its corner, (270, 300) is outside, and the tap at 5.0 s falls after the one-second
    // run: two clicks in all.
    const std::string script = Script("button_taps.txt",
                                      "# two taps on the button, one beside it, one too late\n"
                                      "0.2 270 100\n"
                                      "0.4 270 300\n"
                                      "0.6 389 135\n"
                                      "5.0 270 100\n");
    const OrchardRun h = Orchard("", "--headless --seconds 1 --script " + script);
    EXPECT_EQ(h.status, 0);
    EXPECT_EQ(h.text, "clicked\nclicked\n");
    // A window run feeds the script the same way.
    const OrchardRun w = Orchard("SDL_VIDEODRIVER=dummy", "--seconds 1 --script " + script);
    EXPECT_EQ(w.status, 0);
    EXPECT_EQ(w.text, "clicked\nclicked\n");
}

TEST(OrchardTapTest, WithoutAudioTheGameRunsMuted) {
    const OrchardRun r = Orchard("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no-such-driver",
                                 "--frames 10 --script " + Script("one_tap.txt", "0 270 100\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.text, "clicked\n") << "a click with no sound to play";
}

}  // namespace
