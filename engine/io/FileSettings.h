#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/io/IStoredSettings.h"

namespace engine {

// Settings kept in `<folder>/settings.json` (a JSON object of integers). Writes stay in memory
// until Flush, which replaces the file atomically; the frame loop flushes at the end of every
// frame that wrote a setting, and the destructor flushes what is left.
//
// A file that cannot be parsed, or that holds a value other than an integer in int's range, is
// kept as settings.json.bad (or .bad.2, .bad.3, ... when that exists) and the settings start
// empty, so the game starts from its defaults; this is said once through `report`. A file that
// exists but cannot be read is left alone and never overwritten.
class FileSettings : public IStoredSettings {
  public:
    using Report = std::function<void(const std::string& message)>;

    static constexpr const char* kFileName = "settings.json";

    explicit FileSettings(std::string folder, Report report = {});
    ~FileSettings() override;
    FileSettings(const FileSettings&) = delete;
    FileSettings& operator=(const FileSettings&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    bool HasKey(const std::string& key) const override;

    // Writes the file when a setting changed since the last flush; false when that failed.
    bool Flush();
    bool Dirty() const { return dirty_; }
    const std::string& Path() const { return path_; }
    // The file was damaged and set aside at load.
    bool Recovered() const { return recovered_; }

  private:
    void Load();
    void Say(const std::string& message) const;

    std::string path_;
    Report report_;
    std::map<std::string, int> values_;
    bool dirty_ = false;
    bool readOnly_ = false;
    bool recovered_ = false;
    bool writeFailureSaid_ = false;
};

}  // namespace engine
