#pragma once

#include <nlohmann/json.hpp>

namespace game {

// A blocker goal of a level (blockers of a kind to destroy), or a running tally of one kind.
struct GoalBlockerData {
    int BlockerType = 0;   // a BlockerType code
    int BlockerCount = 0;  // blockers of that kind

    bool operator==(const GoalBlockerData&) const = default;
};

// Keys in field order; an absent list is written as null.
void to_json(nlohmann::ordered_json& j, const GoalBlockerData& value);
// Throws LevelFormatError for a value of the wrong JSON type.
void from_json(const nlohmann::ordered_json& j, GoalBlockerData& value);

}  // namespace game
