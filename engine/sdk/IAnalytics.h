#pragma once

#include <string>

namespace engine {

// Named design events, with or without a value.
class IAnalytics {
  public:
    virtual ~IAnalytics() = default;
    virtual void DesignEvent(const std::string& name) = 0;
    virtual void DesignEvent(const std::string& name, float value) = 0;
};

}  // namespace engine
