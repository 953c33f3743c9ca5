/*
 * Converts one covered cell's address to and from its JSON object.
 */
#include "game/state/GridPositions.h"

#include "game/state/LevelJson.h"

namespace game {

using level_json::Json;

void to_json(Json& j, const GridPositions& value) {
    j = Json::object();
    j["Address"] = level_json::ListValue(value.Address);
}

void from_json(const Json& j, GridPositions& value) {
    level_json::RequireObject(j);
    // Drops any earlier address before the list is read.
    value = GridPositions{};
    level_json::ReadList(j, "Address", value.Address);
}

}  // namespace game
