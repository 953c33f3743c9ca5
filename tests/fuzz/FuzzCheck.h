#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// A broken expectation of a harness: said on stderr, then an abort, so the fuzzer keeps the
// input as a crash.
inline void Require(bool holds, const std::string& what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
        std::abort();
    }
}

}  // namespace fuzz
