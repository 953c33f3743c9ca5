/*
 * Keeps integers in an ordered map; reading an absent key gives the caller's default and does not
 * add the key.
 */
#include "engine/io/MemorySettings.h"

namespace engine {

int MemorySettings::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void MemorySettings::SetInt(const std::string& key, int value) {
    values_[key] = value;
}

bool MemorySettings::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

}  // namespace engine
