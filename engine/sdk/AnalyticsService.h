#pragma once

#include "engine/io/JsonLinesFile.h"
#include "engine/sdk/IAnalytics.h"

namespace engine {

// Writes each design event as one JSON line: {"event":"design","name":...[,"value":...]}.
class AnalyticsService : public IAnalytics {
  public:
    explicit AnalyticsService(JsonLinesFile& file) : file_(file) {}

    void DesignEvent(const std::string& name) override;
    void DesignEvent(const std::string& name, float value) override;

  private:
    JsonLinesFile& file_;
};

}  // namespace engine
