/*
 * Checks how level JSON turns into a WrapperLevelData and back. Text goes through Parse, or
 * through FileSystem::Load for the fixture file, and the result is compared as a whole record or
 * field by field. Writing is covered by converting a record to Json and reading it again. Bad
 * input has to end in a LevelFormatError whose message starts with the path of the offending
 * value, when it has one.
 */
#include "game/state/WrapperLevelData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "framework/io/FileSystem.h"
#include "game/state/LevelFormatError.h"

namespace {

using game::WrapperLevelData;
using Json = nlohmann::ordered_json;

// Json::parse throws its own exception on malformed text, before any field is read. The texts here
// are all well-formed, so an error comes from the conversion to WrapperLevelData.
WrapperLevelData Parse(const std::string& text) {
    return Json::parse(text).get<WrapperLevelData>();
}

TEST(WrapperLevelDataTest, AFixtureReadsIntoEveryField) {
    const auto level = qv::drux::framework::FileSystem::Load<WrapperLevelData>(
        std::string(ORCHARD_TEST_DATA_DIR) + "/LevelDatas/LevelData_0001.json");
    // The result is dereferenced at the end of the test, so a failed load has to stop here.
    ASSERT_TRUE(level);
    WrapperLevelData expected;
    expected.MoveCount = 12;
    expected.RowCount = 3;
    expected.ColumnCount = 3;
    expected.NeighbourTypePossibility = 40;
    expected.NeighbourValuePossibility = 60;
    // 0.5 has an exact binary form, so comparing whole records with == needs no tolerance.
    expected.DummyTypePossibility = 0.5f;
    expected.BasketCount = 2;
    expected.BasketSellCount = 1;
    expected.SeedID = 7;
    expected.DummyValueList = std::vector<int>{1, 2};
    expected.UseableTypes = std::vector<int>{0, 1, 2};
    expected.GoalFruits = std::vector<game::GoalFruitData>{{0, 1}};
    expected.GoalBlockers = std::vector<game::GoalBlockerData>{{5, 1}};
    const int cells[9][2] = {{0, 1}, {1, 1}, {-1, -1}, {2, 2}, {101, 1},
                             {0, 3}, {1, 2}, {102, 1}, {2, 1}};
    expected.GridDatas.emplace();
    // Addresses run row by row over the 3 by 3 grid: i = 5 gives {5 / 3, 5 % 3} = {1, 2}, the cell
    // {102, 1} being the one after the next, at {2, 1}.
    for (int i = 0; i < 9; ++i) {
        expected.GridDatas->push_back({cells[i][0], cells[i][1], std::vector<int>{i / 3, i % 3}});
    }
    expected.BlockDatas = std::vector<game::BlockData>{
        {5, std::vector<game::GridPositions>{{std::vector<int>{0, 1}}, {std::vector<int>{0, 2}}}}};
    EXPECT_EQ(*level, expected);
}

TEST(WrapperLevelDataTest, AnAbsentOrNullListStaysAbsentAndAnEmptyOneIsKept) {
    // A missing key is no error, for numbers as well as lists: the field keeps the value its
    // constructor gave it.
    EXPECT_EQ(Parse("{}"), WrapperLevelData{}) << "every field as constructed";
    EXPECT_FALSE(WrapperLevelData{}.GridDatas.has_value());

    // One text covers the four ways a list can come: empty, null, missing and filled. It also
    // carries a key the record does not know, which must not stop the reading.
    const WrapperLevelData level = Parse(
        R"({"GoalFruits": [], "GoalBlockers": null, "Unknown": "ignored",
            "GridDatas": [{"CellType": -1, "CellValue": -1}],
            "BlockDatas": [{"BlockerType": 2, "GridPositions": []}, {"BlockerType": 2}]})");
    ASSERT_TRUE(level.GoalFruits.has_value());
    EXPECT_TRUE(level.GoalFruits->empty());
    EXPECT_FALSE(level.GoalBlockers.has_value());
    EXPECT_FALSE(level.UseableTypes.has_value());
    // The same rule holds one level down: a cell without GridAddress is accepted and its address
    // stays absent.
    EXPECT_FALSE((*level.GridDatas)[0].GridAddress.has_value());
    ASSERT_TRUE((*level.BlockDatas)[0].GridPositions.has_value());
    EXPECT_FALSE((*level.BlockDatas)[1].GridPositions.has_value());

    // And they are written so that they read back the same.
    EXPECT_EQ(Json(level).get<WrapperLevelData>(), level);
    EXPECT_TRUE(Json(level)["GoalBlockers"].is_null());
}

TEST(WrapperLevelDataTest, AValueOfTheWrongJsonTypeIsNoRecord) {
    // Each case pairs a text with the exact message. Nested paths count from 0 and name the first
    // bad value: in the Address case the null at index 0 is accepted as absent, so the error is
    // reported for index 1. A whole number written as 5.0 is still refused as an integer, and
    // 1e300 fits a double but not a float.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"MoveCount": "5"})", "MoveCount: expected an integer, found a string"},
        {R"({"MoveCount": 5.0})", "MoveCount: expected an integer, found the number 5.0"},
        {R"({"RowCount": true})", "RowCount: expected an integer, found a boolean"},
        {R"({"SeedID": null})", "SeedID: expected an integer, found null"},
        {R"({"SeedID": 2147483648})", "SeedID: the integer 2147483648 is out of range"},
        {R"({"SeedID": -2147483649})", "SeedID: the integer -2147483649 is out of range"},
        {R"({"DummyTypePossibility": "0.5"})",
         "DummyTypePossibility: expected a number, found a string"},
        {R"({"DummyTypePossibility": 1e300})",
         "DummyTypePossibility: the number 1e+300 is out of range"},
        {R"({"UseableTypes": 3})", "UseableTypes: expected an array, found the integer 3"},
        {R"({"UseableTypes": [1, "2"]})", "UseableTypes[1]: expected an integer, found a string"},
        {R"({"GridDatas": [7]})", "GridDatas[0]: expected an object, found the integer 7"},
        {R"({"GridDatas": [{}, {"GridAddress": [0, 1.5]}]})",
         "GridDatas[1].GridAddress[1]: expected an integer, found the number 1.5"},
        {R"({"BlockDatas": [{"GridPositions": [{"Address": null}, {"Address": {}}]}]})",
         "BlockDatas[0].GridPositions[1].Address: expected an array, found an object"},
        {R"({"GoalFruits": [{"FruitType": 1, "FruitCount": [2]}]})",
         "GoalFruits[0].FruitCount: expected an integer, found an array"},
        {R"({"GoalBlockers": [{"BlockerType": "Ice"}]})",
         "GoalBlockers[0].BlockerType: expected an integer, found a string"},
        {R"([])", "expected an object, found an array"},
    };
    for (const auto& [text, message] : cases) {
        try {
            // Another kind of exception is not caught below and fails the test.
            Parse(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const game::LevelFormatError& e) {
            EXPECT_EQ(e.what(), message) << text;
        }
    }
    // Both ends of the 32-bit range are still accepted; the cases above lie just one step outside
    // them.
    const WrapperLevelData extremes = Parse(R"({"SeedID": -2147483648, "MoveCount": 2147483647})");
    EXPECT_EQ(extremes.SeedID, -2147483648);
    EXPECT_EQ(extremes.MoveCount, 2147483647);
}

TEST(WrapperLevelDataTest, TheFloatIsWrittenAsItsShortestDecimal) {
    WrapperLevelData level;
    level.DummyTypePossibility = 0.1f;
    const std::string text = Json(level).dump();
    // The comma matters: without it, 0.10000000149011612, which is 0.1f widened to double, would
    // match too.
    EXPECT_NE(text.find("\"DummyTypePossibility\":0.1,"), std::string::npos) << text;
    EXPECT_EQ(Parse(text).DummyTypePossibility, 0.1f);
}

}  // namespace
