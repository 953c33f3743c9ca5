#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// The options of the `orchard` command.
struct Options {
    bool help = false;
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::string> screenshot;
    std::optional<std::string> script;
    std::optional<std::string> home;
    std::optional<std::string> data;
};

// A bad option or value; the message is one line naming it.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class CommandLine {
  public:
    // Parses and checks every option and value (arguments without the program name). Throws
    // UsageError naming the first bad one.
    static Options Parse(const std::vector<std::string>& args);

    static const char* Usage();
};

}  // namespace app
