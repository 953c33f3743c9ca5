#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct ProcessResult {
    int status = -1;
    std::string err;
};

// Runs the orchard binary with `args`, capturing standard error.
ProcessResult Orchard(const std::string& args) {
    const std::string cmd = std::string(ORCHARD_BINARY) + " " + args + " 2>&1 >/dev/null";
    ProcessResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) {
        return r;
    }
    std::array<char, 256> buf{};
    while (std::fgets(buf.data(), buf.size(), p) != nullptr) {
        r.err += buf.data();
    }
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(OrchardProcessTest, HeadlessFramesRunAndExitZero) {
    const ProcessResult r = Orchard("--headless --frames 60");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Orchard("--headless --seconds 0.5").status, 0);
}

TEST(OrchardProcessTest, ABadValueIsNamedWithTheUsageAndExitsTwo) {
    const ProcessResult r = Orchard("--headless --frames soon");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("orchard: --frames needs a whole number", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("usage: orchard"), std::string::npos);
}

}  // namespace
