#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct ProcessRun {
    int status = -1;
    std::string out;
};

// Runs `env <env> orchard <args>`, capturing standard output and error together.
ProcessRun Orchard(const std::string& env, const std::string& args) {
    const std::string cmd = "env " + env + " " + std::string(ORCHARD_BINARY) + " " + args + " 2>&1";
    ProcessRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) {
        return r;
    }
    std::array<char, 256> buf{};
    while (std::fgets(buf.data(), buf.size(), p) != nullptr) {
        r.out += buf.data();
    }
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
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
    const std::string script = Script("button_taps.txt",
                                      "# two taps on the button, one beside it, one too late\n"
                                      "0.2 270 100\n"
                                      "0.4 270 300\n"
                                      "0.6 389 135\n"
                                      "5.0 270 100\n");
    const ProcessRun h = Orchard("", "--headless --seconds 1 --script " + script);
    EXPECT_EQ(h.status, 0);
    EXPECT_EQ(h.out, "clicked\nclicked\n");
    // A window run feeds the script the same way.
    const ProcessRun w = Orchard("SDL_VIDEODRIVER=dummy", "--seconds 1 --script " + script);
    EXPECT_EQ(w.status, 0);
    EXPECT_EQ(w.out, "clicked\nclicked\n");
}

TEST(OrchardTapTest, WithoutAudioTheGameRunsMuted) {
    const ProcessRun r = Orchard("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no-such-driver",
                                 "--frames 10 --script " + Script("one_tap.txt", "0 270 100\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "clicked\n") << "a click with no sound to play";
}

}  // namespace
