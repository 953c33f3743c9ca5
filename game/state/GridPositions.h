#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace game {

// One cell covered by a blocker.
struct GridPositions {
    std::optional<std::vector<int>> Address;  // row, then column

    bool operator==(const GridPositions&) const = default;
};

// Keys in field order; an absent list is written as null.
void to_json(nlohmann::ordered_json& j, const GridPositions& value);
// Throws LevelFormatError for a value of the wrong JSON type.
void from_json(const nlohmann::ordered_json& j, GridPositions& value);

}  // namespace game
