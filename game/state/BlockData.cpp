/*
 * Converts a starting blocker to and from JSON, using the same two keys both ways so that written
 * data reads back.
 */
#include "game/state/BlockData.h"

#include "game/state/LevelJson.h"

namespace game {

using level_json::Json;

void to_json(Json& j, const BlockData& value) {
    j = Json::object();
    j["BlockerType"] = value.BlockerType;
    j["GridPositions"] = level_json::ListValue(value.GridPositions);
}

void from_json(const Json& j, BlockData& value) {
    level_json::RequireObject(j);
    // Clears whatever the target held, so no old value survives where a reader leaves its field
    // untouched.
    value = BlockData{};
    level_json::ReadInt(j, "BlockerType", value.BlockerType);
    level_json::ReadList(j, "GridPositions", value.GridPositions);
}

}  // namespace game
