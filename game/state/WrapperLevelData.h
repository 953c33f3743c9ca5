#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "game/state/BlockData.h"
#include "game/state/GoalBlockerData.h"
#include "game/state/GoalFruitData.h"
#include "game/state/GridData.h"

namespace game {

// One level as read from its JSON file; the keys are the field names, written in field order.
// Construction sets numbers to 0 and leaves every list absent; a list missing from the file (or
// null) stays absent, so it can be told from an empty one. The board takes UseableTypes,
// GoalFruits, GoalBlockers and DummyValueList over in place and empties the first three when
// it is torn down: a record serves one play of its level.
struct WrapperLevelData {
    int MoveCount = 0;
    int RowCount = 0;
    int ColumnCount = 0;
    int NeighbourTypePossibility = 0;   // percent
    int NeighbourValuePossibility = 0;  // percent
    float DummyTypePossibility = 0.0f;
    int BasketCount = 0;
    int BasketSellCount = 0;
    int SeedID = 0;
    std::optional<std::vector<int>> DummyValueList;  // grades a refill may take
    std::optional<std::vector<int>> UseableTypes;    // fruit kinds in play
    std::optional<std::vector<GoalFruitData>> GoalFruits;
    std::optional<std::vector<GoalBlockerData>> GoalBlockers;
    std::optional<std::vector<GridData>> GridDatas;  // row by row, bottom row first
    std::optional<std::vector<BlockData>> BlockDatas;

    bool operator==(const WrapperLevelData&) const = default;
};

// Keys in field order; an absent list is written as null.
void to_json(nlohmann::ordered_json& j, const WrapperLevelData& value);
// Throws LevelFormatError for a value of the wrong JSON type (the document must be an object).
void from_json(const nlohmann::ordered_json& j, WrapperLevelData& value);

}  // namespace game
