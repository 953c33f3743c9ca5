/*
 * Converts a level record to and from JSON through the to_json and from_json overloads that
 * nlohmann's library finds by argument type. Writing builds a fresh object key by key; reading
 * checks the document, resets the record and then fills it field by field through the level_json
 * readers. Both directions spell the keys out separately, so a key added or renamed in one has to
 * change in the other.
 */
#include "game/state/WrapperLevelData.h"

#include "game/state/LevelJson.h"

namespace game {

using level_json::Json;

void to_json(Json& j, const WrapperLevelData& value) {
    // Drops whatever j held before. The assignments below also fix the key order of the output,
    // because ordered_json keeps insertion order.
    j = Json::object();
    j["MoveCount"] = value.MoveCount;
    j["RowCount"] = value.RowCount;
    j["ColumnCount"] = value.ColumnCount;
    j["NeighbourTypePossibility"] = value.NeighbourTypePossibility;
    j["NeighbourValuePossibility"] = value.NeighbourValuePossibility;
    j["DummyTypePossibility"] = level_json::FloatValue(value.DummyTypePossibility);
    j["BasketCount"] = value.BasketCount;
    j["BasketSellCount"] = value.BasketSellCount;
    j["SeedID"] = value.SeedID;
    j["DummyValueList"] = level_json::ListValue(value.DummyValueList);
    j["UseableTypes"] = level_json::ListValue(value.UseableTypes);
    j["GoalFruits"] = level_json::ListValue(value.GoalFruits);
    j["GoalBlockers"] = level_json::ListValue(value.GoalBlockers);
    j["GridDatas"] = level_json::ListValue(value.GridDatas);
    j["BlockDatas"] = level_json::ListValue(value.BlockDatas);
}

void from_json(const Json& j, WrapperLevelData& value) {
    level_json::RequireObject(j);
    // The reset comes after the object check, so a document of the wrong kind leaves the caller's
    // record as it was. From here on a reader that throws leaves a partly filled record.
    value = WrapperLevelData{};
    level_json::ReadInt(j, "MoveCount", value.MoveCount);
    level_json::ReadInt(j, "RowCount", value.RowCount);
    level_json::ReadInt(j, "ColumnCount", value.ColumnCount);
    level_json::ReadInt(j, "NeighbourTypePossibility", value.NeighbourTypePossibility);
    level_json::ReadInt(j, "NeighbourValuePossibility", value.NeighbourValuePossibility);
    level_json::ReadFloat(j, "DummyTypePossibility", value.DummyTypePossibility);
    level_json::ReadInt(j, "BasketCount", value.BasketCount);
    level_json::ReadInt(j, "BasketSellCount", value.BasketSellCount);
    level_json::ReadInt(j, "SeedID", value.SeedID);
    level_json::ReadList(j, "DummyValueList", value.DummyValueList);
    level_json::ReadList(j, "UseableTypes", value.UseableTypes);
    level_json::ReadList(j, "GoalFruits", value.GoalFruits);
    level_json::ReadList(j, "GoalBlockers", value.GoalBlockers);
    level_json::ReadList(j, "GridDatas", value.GridDatas);
    level_json::ReadList(j, "BlockDatas", value.BlockDatas);
}

}  // namespace game
