/*
 * Appends design events to a file as JSON; ordered_json keeps insertion order, and dump() without
 * an indent stays on one line.
 */
#include "engine/sdk/AnalyticsService.h"

#include <nlohmann/json.hpp>

namespace engine {

void AnalyticsService::DesignEvent(const std::string& name) {
    nlohmann::ordered_json j;
    j["event"] = "design";
    j["name"] = name;
    file_.Append(j.dump());
}

void AnalyticsService::DesignEvent(const std::string& name, float value) {
    nlohmann::ordered_json j;
    j["event"] = "design";
    j["name"] = name;
    j["value"] = value;
    file_.Append(j.dump());
}

}  // namespace engine
