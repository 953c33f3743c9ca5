/*
 * Starts the real program and checks its exit status and standard error: 0 after a headless run, 2
 * with the problem and the usage after a bad value.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/OrchardRun.h"

namespace {

using testsupport::OrchardRun;

// Runs the orchard binary with `args`, capturing standard error.
OrchardRun Orchard(const std::string& args) {
    // The order matters: standard error is pointed at the captured output first, and only then is
    // standard output thrown away.
    return testsupport::RunOrchard("", args, "2>&1 >/dev/null");
}

TEST(OrchardProcessTest, HeadlessFramesRunAndExitZero) {
    const OrchardRun r = Orchard("--headless --frames 60");
    EXPECT_EQ(r.status, 0) << r.text;
    EXPECT_EQ(Orchard("--headless --seconds 0.5").status, 0);
}

TEST(OrchardProcessTest, ABadValueIsNamedWithTheUsageAndExitsTwo) {
    const OrchardRun r = Orchard("--headless --frames soon");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.text.rfind("orchard: --frames needs a whole number", 0), 0u) << r.text;
    EXPECT_NE(r.text.find("usage: orchard"), std::string::npos);
}

}  // namespace
