/*
 * Runs the command-line program as a separate process and checks what a shell caller sees: the
 * stream its text goes to and the exit status. Levels hands the redirection on, so a test picks
 * which stream lands in the captured text.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/OrchardRun.h"

namespace {

using testsupport::OrchardRun;

const std::string kEasy =
    std::string(ORCHARD_TEST_DATA_DIR) + "/tool/LevelDatas/LevelData_0001.json";

OrchardRun Levels(const std::string& args, const std::string& streams) {
    return testsupport::RunProgram(ORCHARD_LEVELS_BINARY, "", args, streams);
}

TEST(OrchardLevelsProcessTest, TheTableGoesToStandardOutputAndNothingElseIsWritten) {
    const OrchardRun out = Levels("play --runs 2 " + kEasy, "2>/dev/null");
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.text.rfind("level  runs  wins", 0), 0u) << out.text;
    // Order matters: standard error joins the captured output first, then standard output is
    // discarded, leaving errors alone.
    const OrchardRun err = Levels("play --runs 2 " + kEasy, "2>&1 >/dev/null");
    EXPECT_EQ(err.status, 0);
    EXPECT_EQ(err.text, "") << "no progress line when standard error is not a terminal";
    EXPECT_EQ(Levels("validate " + kEasy, "2>&1").text, "");
}

TEST(OrchardLevelsProcessTest, ExitStatusesReachTheShell) {
    const OrchardRun bad = Levels("play --runs none", "2>&1 >/dev/null");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.text.rfind("orchard-levels: --runs needs", 0), 0u) << bad.text;
    EXPECT_EQ(Levels("validate /nonexistent/LevelData_0001.json", "2>&1").status, 1);
}

}  // namespace
