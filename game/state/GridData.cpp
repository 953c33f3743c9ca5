/*
 * Converts one cell of a level file to and from its JSON object, address list included.
 */
#include "game/state/GridData.h"

#include "game/state/LevelJson.h"

namespace game {

using level_json::Json;

void to_json(Json& j, const GridData& value) {
    j = Json::object();
    j["CellType"] = value.CellType;
    j["CellValue"] = value.CellValue;
    j["GridAddress"] = level_json::ListValue(value.GridAddress);
}

void from_json(const Json& j, GridData& value) {
    level_json::RequireObject(j);
    // Cleared first, so nothing of an earlier cell survives where the object lacks a key.
    value = GridData{};
    level_json::ReadInt(j, "CellType", value.CellType);
    level_json::ReadInt(j, "CellValue", value.CellValue);
    level_json::ReadList(j, "GridAddress", value.GridAddress);
}

}  // namespace game
