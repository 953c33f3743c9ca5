#include "tests/support/OrchardRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testsupport {

OrchardRun RunOrchard(const std::string& env, const std::string& args, const std::string& streams) {
    const std::string cmd =
        "env " + env + " " + std::string(ORCHARD_BINARY) + " " + args + " " + streams;
    OrchardRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) {
        return r;
    }
    std::array<char, 256> buf{};
    while (std::fgets(buf.data(), buf.size(), p) != nullptr) {
        r.text += buf.data();
    }
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace testsupport
