/*
 * Runs the program that the build names in ORCHARD_BINARY, by way of RunProgram.
 */
#include "tests/support/OrchardRun.h"

namespace testsupport {

OrchardRun RunOrchard(const std::string& env, const std::string& args, const std::string& streams) {
    return RunProgram(ORCHARD_BINARY, env, args, streams);
}

}  // namespace testsupport
