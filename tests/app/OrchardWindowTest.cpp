#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/render/PngFile.h"
#include "tests/support/OrchardRun.h"

namespace {

using testsupport::OrchardRun;

// Runs `env <env> orchard <args>`, capturing standard error. The test program's environment
// selects SDL's dummy video driver, so window runs need no display.
OrchardRun Orchard(const std::string& env, const std::string& args) {
    return testsupport::RunOrchard(env, args, "2>&1 >/dev/null");
}

std::string Shot(const std::string& name) {
    const std::filesystem::path dir = ORCHARD_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / name;
    std::filesystem::remove(path);
    return path.string();
}

TEST(OrchardWindowTest, WithoutADisplayItSaysSoInOneLineAndExitsOne) {
    const OrchardRun r = Orchard("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 1");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.text.rfind("orchard: no display", 0), 0u) << r.text;
    EXPECT_NE(r.text.find("--headless"), std::string::npos) << r.text;
    EXPECT_EQ(r.text.find('\n'), r.text.size() - 1) << "one line: " << r.text;
}

TEST(OrchardWindowTest, TheWindowShowsTheFramesAHeadlessRunDraws) {
    const std::string headless = Shot("orchard_headless_12.png");
    const std::string window = Shot("orchard_window_12.png");
    const OrchardRun h = Orchard("", "--headless --frames 12 --screenshot " + headless);
    ASSERT_EQ(h.status, 0) << h.text;
    const OrchardRun w = Orchard("SDL_VIDEODRIVER=dummy", "--frames 12 --screenshot " + window);
    ASSERT_EQ(w.status, 0) << w.text;

    const engine::Image a = engine::PngFile::Read(headless);
    const engine::Image b = engine::PngFile::Read(window);
    ASSERT_EQ(a.Width(), 540);
    ASSERT_EQ(a.Height(), 960);
    ASSERT_EQ(b.Width(), a.Width());
    ASSERT_EQ(b.Height(), a.Height());
    EXPECT_EQ(0, std::memcmp(a.Data(), b.Data(), 540u * 960u * 4u));

    // The placeholder scene is drawn: the title's white letters are near the top.
    int white = 0;
    for (int y = 150; y < 250; ++y) {
        for (int x = 60; x < 480; ++x) {
            white += a.Pixel(x, y) == engine::Color::White() ? 1 : 0;
        }
    }
    EXPECT_GT(white, 1000);
}

TEST(OrchardWindowTest, AScreenshotThatCannotBeWrittenIsNamed) {
    // The folder exists, so the command line takes it; nothing can be made in it.
    const OrchardRun r = Orchard("", "--headless --frames 1 --screenshot /proc/orchard-shot.png");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.text.rfind("orchard: cannot write /proc/orchard-shot.png", 0), 0u) << r.text;
    EXPECT_EQ(r.text.find('\n'), r.text.size() - 1) << "one line: " << r.text;
}

TEST(OrchardWindowTest, AScreenshotWriteThatFailsPartWayIsNamed) {
    // /dev/full opens but takes no byte, as a full disk does.
    const OrchardRun r = Orchard("", "--headless --frames 1 --screenshot /dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.text, "orchard: cannot write /dev/full: No space left on device\n");
}

}  // namespace
