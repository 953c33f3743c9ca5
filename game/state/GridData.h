#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace game {

// One cell of a level file and what it holds at the start.
struct GridData {
    int CellType = 0;   // -1 nothing, 0 to 9 a fruit kind, 101 Blender, 102 TNT
    int CellValue = 0;  // the fruit's grade, 1 to 3; -1 with CellType -1
    std::optional<std::vector<int>> GridAddress;  // row, then column

    bool operator==(const GridData&) const = default;
};

// Keys in field order; an absent list is written as null.
void to_json(nlohmann::ordered_json& j, const GridData& value);
// Throws LevelFormatError for a value of the wrong JSON type.
void from_json(const nlohmann::ordered_json& j, GridData& value);

}  // namespace game
