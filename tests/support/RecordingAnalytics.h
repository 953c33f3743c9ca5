/*
 * Takes the place of the engine's analytics in tests. Both DesignEvent overloads append to one
 * public list, so events with and without a value keep their relative order, and a test can
 * compare the whole list or just the names.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/IAnalytics.h"

namespace testsupport {

// Keeps every design event, in order.
class RecordingAnalytics : public engine::IAnalytics {
  public:
    struct Event {
        std::string name;
        std::optional<float> value;
        bool operator==(const Event&) const = default;
    };

    void DesignEvent(const std::string& name) override { events.push_back({name, std::nullopt}); }
    void DesignEvent(const std::string& name, float value) override {
        events.push_back({name, value});
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Event& e : events) {
            out.push_back(e.name);
        }
        return out;
    }

    std::vector<Event> events;
};

}  // namespace testsupport
