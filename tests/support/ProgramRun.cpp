/*
 * Runs a command line through the shell and collects its piped output and exit status. If the pipe
 * cannot be opened, the result keeps its status of -1 and empty text.
 */
#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "tests/support/OrchardRun.h"

namespace testsupport {

OrchardRun RunProgram(const std::string& program, const std::string& env, const std::string& args,
                      const std::string& streams) {
    const std::string cmd = "env " + env + " " + program + " " + args + " " + streams;
    OrchardRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) {
        return r;
    }
    std::array<char, 256> buf{};
    // fgets takes at most 255 characters at a time, so longer lines are joined from pieces.
    while (std::fgets(buf.data(), buf.size(), p) != nullptr) {
        r.text += buf.data();
    }
    const int st = pclose(p);
    // An exit code of 3 gives 3; a shell ended by a signal gives -1.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace testsupport
