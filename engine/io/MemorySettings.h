#pragma once

#include <map>
#include <string>

#include "engine/io/IStoredSettings.h"

namespace engine {

// Settings that live only as long as the object: for tests and tools.
class MemorySettings : public IStoredSettings {
  public:
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    bool HasKey(const std::string& key) const override;

    const std::map<std::string, int>& Values() const { return values_; }

  private:
    std::map<std::string, int> values_;
};

}  // namespace engine
