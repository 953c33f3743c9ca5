#pragma once

#include <functional>
#include <string>

namespace engine {

// Appends one line of JSON text per record to a file, making its folder when missing. A write
// that fails is said once through `report`; the game goes on.
class JsonLinesFile {
  public:
    using Report = std::function<void(const std::string& message)>;

    explicit JsonLinesFile(std::string path, Report report = {});

    void Append(const std::string& jsonLine);
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    Report report_;
    bool failureSaid_ = false;
};

}  // namespace engine
