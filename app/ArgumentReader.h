#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Walks command-line arguments one by one. An option starting with "--" may carry its value
// after '=' ("--runs=5"); otherwise its value is the next argument. Errors are UsageErrors
// naming the option.
class ArgumentReader {
  public:
    explicit ArgumentReader(const std::vector<std::string>& args, std::size_t first = 0);

    // Moves to the next argument; false when none is left.
    bool Next();
    // The argument, without an inline value.
    const std::string& Name() const { return name_; }
    // The option's value: the inline one, else the next argument.
    std::string Value();
    // Throws when the option was given an inline value.
    void NoValue() const;

  private:
    const std::vector<std::string>& args_;
    std::size_t next_;
    std::string name_;
    std::optional<std::string> inlineValue_;
};

}  // namespace app
