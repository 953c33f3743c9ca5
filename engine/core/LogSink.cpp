/*
 * Delivers log lines either to standard error or to a searchable list in memory.
 */
#include "engine/core/LogSink.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void StderrLogSink::Write(std::string_view line) {
    // A string_view need not end in a zero byte, so the length is passed explicitly.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void MemoryLogSink::Write(std::string_view line) {
    lines_.emplace_back(line);
}

bool MemoryLogSink::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [text](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace engine
