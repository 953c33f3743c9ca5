#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where log lines go when the logger is switched on.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(std::string_view line) = 0;
};

// Writes each line to standard error.
class StderrLogSink : public LogSink {
  public:
    void Write(std::string_view line) override;
};

// Keeps every line, for tests.
class MemoryLogSink : public LogSink {
  public:
    void Write(std::string_view line) override;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
};

}  // namespace engine
