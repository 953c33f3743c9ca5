/*
 * Converts a fruit goal to and from its JSON object in a level file.
 */
#include "game/state/GoalFruitData.h"

#include "game/state/LevelJson.h"

namespace game {

using level_json::Json;

void to_json(Json& j, const GoalFruitData& value) {
    j = Json::object();
    j["FruitType"] = value.FruitType;
    j["FruitCount"] = value.FruitCount;
}

void from_json(const Json& j, GoalFruitData& value) {
    level_json::RequireObject(j);
    // Cleared first, so an absent key reads as 0 whatever the target held before.
    value = GoalFruitData{};
    level_json::ReadInt(j, "FruitType", value.FruitType);
    level_json::ReadInt(j, "FruitCount", value.FruitCount);
}

}  // namespace game
