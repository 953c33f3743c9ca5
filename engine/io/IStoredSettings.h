#pragma once

#include <string>

namespace engine {

// Integer settings kept between runs, by string key.
class IStoredSettings {
  public:
    virtual ~IStoredSettings() = default;

    // The stored value, or `defaultValue` (0 unless given) when the key is absent.
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
};

}  // namespace engine
