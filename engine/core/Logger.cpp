/*
 * Passes lines to the current sink, by default its own stderr one.
 */
#include "engine/core/Logger.h"

namespace engine {

Logger::Logger() : sink_(&stderrSink_) {}

Logger::Logger(LogSink& sink) : sink_(&sink) {}

void Logger::Log(std::string_view line) {
    if (enabled_) {
        sink_->Write(line);
    }
}

}  // namespace engine
