#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "game/state/GridPositions.h"

namespace game {

// One blocker placed at the start, with the cells it covers.
struct BlockData {
    int BlockerType = 0;  // a BlockerType code
    std::optional<std::vector<::game::GridPositions>> GridPositions;

    bool operator==(const BlockData&) const = default;
};

// Keys in field order; an absent list is written as null.
void to_json(nlohmann::ordered_json& j, const BlockData& value);
// Throws LevelFormatError for a value of the wrong JSON type.
void from_json(const nlohmann::ordered_json& j, BlockData& value);

}  // namespace game
