#pragma once

#include <string_view>

#include "engine/core/LogSink.h"

namespace engine {

// The engine's log: a switch and a sink. The game switches it off at start-up; errors meant for
// the player are not log lines (they go to stderr directly).
class Logger {
  public:
    Logger();
    explicit Logger(LogSink& sink);

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }

    void SetSink(LogSink& sink) { sink_ = &sink; }

    // Writes the line to the sink when the logger is on; does nothing when it is off.
    void Log(std::string_view line);

  private:
    StderrLogSink stderrSink_;
    LogSink* sink_;
    bool enabled_ = true;
};

}  // namespace engine
