#pragma once

#include <string>

namespace testsupport {

// What a run of a program printed to the pipe, and how it ended.
struct OrchardRun {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string text;
};

// Runs `env <env> <program> <args> <streams>` through the shell: `streams` decides what
// reaches the pipe ("2>&1 >/dev/null" for standard error alone, "2>&1" for both).
OrchardRun RunProgram(const std::string& program, const std::string& env, const std::string& args,
                      const std::string& streams);

// RunProgram with the orchard binary.
OrchardRun RunOrchard(const std::string& env, const std::string& args, const std::string& streams);

}  // namespace testsupport
