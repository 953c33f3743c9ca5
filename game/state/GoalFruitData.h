#pragma once

#include <nlohmann/json.hpp>

namespace game {

// A fruit goal of a level (baskets of a kind to complete), or a running tally of one kind.
struct GoalFruitData {
    int FruitType = 0;   // the fruit kind
    int FruitCount = 0;  // baskets of that kind

    bool operator==(const GoalFruitData&) const = default;
};

// Keys in field order; an absent list is written as null.
void to_json(nlohmann::ordered_json& j, const GoalFruitData& value);
// Throws LevelFormatError for a value of the wrong JSON type.
void from_json(const nlohmann::ordered_json& j, GoalFruitData& value);

}  // namespace game
