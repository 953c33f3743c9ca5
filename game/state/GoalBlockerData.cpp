/*
 * Converts a blocker goal to and from its JSON object in a level file.
 */
#include "game/state/GoalBlockerData.h"

#include "game/state/LevelJson.h"

namespace game {

using level_json::Json;

void to_json(Json& j, const GoalBlockerData& value) {
    j = Json::object();
    j["BlockerType"] = value.BlockerType;
    j["BlockerCount"] = value.BlockerCount;
}

void from_json(const Json& j, GoalBlockerData& value) {
    level_json::RequireObject(j);
    // Cleared first, so a key absent from the object leaves 0, not an older value.
    value = GoalBlockerData{};
    level_json::ReadInt(j, "BlockerType", value.BlockerType);
    level_json::ReadInt(j, "BlockerCount", value.BlockerCount);
}

}  // namespace game
