/*
 * Checks the level validator by its exact messages, through ValidateFile for files and Validate
 * for records in memory. The fixture parses one playable level before each test; a case copies it,
 * breaks it, writes it to a temporary file and compares the full list of messages. An empty list
 * means the level is playable. Comparing whole lists also catches a rule that complains when it
 * should not, and fixes the order in which the messages come.
 */
#include "game/state/LevelValidator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using game::LevelValidator;
using Json = nlohmann::ordered_json;
using Messages = std::vector<std::string>;

// Ends in a slash, so a file name can be appended as it is.
const std::string kFixtures = std::string(ORCHARD_TEST_DATA_DIR) + "/LevelDatas/";

class LevelValidatorTest : public ::testing::Test {
  protected:
    // Runs before each test, so every test starts from an unchanged level. A missing or malformed
    // fixture makes the parse throw, which fails the test at once.
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        dir = fs::temp_directory_path() / ("orchard-validator-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::ifstream in(kFixtures + "LevelData_0001.json");
        valid = Json::parse(in);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Uses one file name throughout, replacing the previous text. The messages begin with the
    // file's name, which is why the expected ones start with "LevelData_0007.json: " whatever
    // level was written.
    std::string Write(const std::string& text) {
        const fs::path path = dir / "LevelData_0007.json";
        // The temporary stream closes at the end of the statement, so the text is complete on disk
        // before the validator opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path.string();
    }

    fs::path dir;
    Json valid;  // 3 x 3; kinds 0 to 2; a BoxH2 over [0, 1] and [0, 2]
};

TEST_F(LevelValidatorTest, TheFixturesArePlayableIncludingALaterEntryOverridingAnAddress) {
    for (const char* name : {"LevelData_0001.json", "LevelData_0002.json"}) {
        EXPECT_EQ(LevelValidator::ValidateFile(kFixtures + name), Messages{}) << name;
    }
}

TEST_F(LevelValidatorTest, EachBrokenRuleGivesItsMessage) {
    // `expected` is the complete list, so a change that sets off a second rule has to name both
    // messages or avoid the second one.
    struct Case {
        const char* rule;
        std::function<void(Json&)> breakIt;
        Messages expected;
    };
    const std::string f = "LevelData_0007.json: ";
    const std::vector<Case> cases = {
        {"a list is missing",
         [](Json& j) { j.erase("GoalBlockers"); },
         {f + "GoalBlockers: the list is missing"}},
        {"a list is null",
         [](Json& j) { j["BlockDatas"] = nullptr; },
         {f + "BlockDatas: the list is missing"}},
        {"no rows",
         [](Json& j) { j["RowCount"] = 0; },
         {f + "RowCount: is 0; a board needs at least 1 row"}},
        {"no columns",
         [](Json& j) { j["ColumnCount"] = -2; },
         {f + "ColumnCount: is -2; a board needs at least 1 column"}},
        {"too few cells",
         [](Json& j) { j["GridDatas"].erase(8); },
         {f + "GridDatas: holds 8 entries; the 3 x 3 board needs 9"}},
        {"cells out of order",
         [](Json& j) {
             // Entry i belongs at row i / 3, column i % 3, so entry 3 should be [1, 0] and entry 4
             // [1, 1]. Swapping them puts both out of place and gives two messages.
             std::swap(j["GridDatas"][3]["GridAddress"], j["GridDatas"][4]["GridAddress"]);
         },
         {f + "GridDatas[3]: the address [1, 1] is out of order; entry 3 of the 3 x 3 board is "
              "[1, 0] (row by row, bottom row first)",
          f + "GridDatas[4]: the address [1, 0] is out of order; entry 4 of the 3 x 3 board is "
              "[1, 1] (row by row, bottom row first)"}},
        {"a cell off the board",
         [](Json& j) {
             // Columns run from 0 to 2. An address off the board gets this one message and is not
             // reported as out of order too.
             j["GridDatas"][5]["GridAddress"] = {1, 3};
         },
         {f + "GridDatas[5]: the address [1, 3] is not on the 3 x 3 board"}},
        {"an override off the board",
         [](Json& j) {
             // The nine board cells fill entries 0 to 8, so this is entry 9, an override. It has
             // no fixed place in the order, but its address must still lie on the board.
             j["GridDatas"].push_back(
                 {{"CellType", 0}, {"CellValue", 1}, {"GridAddress", {-1, 0}}});
         },
         {f + "GridDatas[9]: the address [-1, 0] is not on the 3 x 3 board"}},
        {"an address of three values",
         [](Json& j) {
             // The length is judged first: three zeros give the message about the count and none
             // about position.
             j["GridDatas"][0]["GridAddress"] = {0, 0, 0};
         },
         {f + "GridDatas[0]: the address [0, 0, 0] has 3 values; it needs 2 (row, column)"}},
        {"an address missing",
         [](Json& j) { j["GridDatas"][1].erase("GridAddress"); },
         {f + "GridDatas[1]: the address is missing"}},
        {"a blocker cell off the board",
         [](Json& j) {
             // Moves the blocker's second cell from [0, 2] to row 3, one past the last row. The
             // message points at the cell within the blocker, not just at the blocker.
             j["BlockDatas"][0]["GridPositions"][1]["Address"] = {3, 0};
         },
         {f + "BlockDatas[0].GridPositions[1]: the address [3, 0] is not on the 3 x 3 board"}},
        {"a kind beyond 9",
         [](Json& j) {
             // Replaces the whole entry but keeps the address [0, 2] that entry 2 must have, so
             // that the kind is the one thing wrong.
             j["GridDatas"][2] = {{"CellType", 10}, {"CellValue", 1}, {"GridAddress", {0, 2}}};
         },
         {f + "GridDatas[2]: (CellType 10, CellValue 1) is not an empty cell (-1, -1), a fruit "
              "(kind 0 to 9, grade 1 to 3) or a power-up (101 or 102, grade 1)"}},
        {"a grade beyond 3",
         [](Json& j) { j["GridDatas"][0]["CellValue"] = 4; },
         {f + "GridDatas[0]: (CellType 0, CellValue 4) is not an empty cell (-1, -1), a fruit "
              "(kind 0 to 9, grade 1 to 3) or a power-up (101 or 102, grade 1)"}},
        {"a power-up of grade 2",
         [](Json& j) { j["GridDatas"][4]["CellValue"] = 2; },
         {f + "GridDatas[4]: (CellType 101, CellValue 2) is not an empty cell (-1, -1), a fruit "
              "(kind 0 to 9, grade 1 to 3) or a power-up (101 or 102, grade 1)"}},
        {"an empty cell with a grade",
         [](Json& j) { j["GridDatas"][2]["CellValue"] = 1; },
         {f + "GridDatas[2]: (CellType -1, CellValue 1) is not an empty cell (-1, -1), a fruit "
              "(kind 0 to 9, grade 1 to 3) or a power-up (101 or 102, grade 1)"}},
        {"no usable kinds",
         [](Json& j) {
             // The fruit goals are emptied as well; otherwise the goal for kind 0 would add its
             // own message that the kind is not in UseableTypes.
             j["UseableTypes"] = Json::array();
             j["GoalFruits"] = Json::array();
         },
         {f + "UseableTypes: the list is empty; a level needs at least one fruit kind"}},
        {"a usable kind beyond 9",
         [](Json& j) { j["UseableTypes"].push_back(10); },
         {f + "UseableTypes[3]: kind 10 is not a fruit kind (0 to 9)"}},
        {"no refill grades",
         [](Json& j) { j["DummyValueList"] = Json::array(); },
         {f + "DummyValueList: the list is empty; refills need at least one grade"}},
        {"a refill grade of 0",
         [](Json& j) { j["DummyValueList"][0] = 0; },
         {f + "DummyValueList[0]: grade 0 is not a grade (1 to 3)"}},
        {"a blocker code beyond 6",
         [](Json& j) { j["BlockDatas"][0]["BlockerType"] = 7; },
         {f + "BlockDatas[0]: blocker code 7 is not a blocker kind (0 to 6)"}},
        {"a blocker goal code below 0",
         [](Json& j) { j["GoalBlockers"][0]["BlockerType"] = -1; },
         {f + "GoalBlockers[0]: blocker code -1 is not a blocker kind (0 to 6)"}},
        {"a blocker without cells",
         [](Json& j) { j["BlockDatas"][0]["GridPositions"] = Json::array(); },
         {f + "BlockDatas[0]: the blocker covers no cell"}},
        {"a blocker without its list",
         [](Json& j) { j["BlockDatas"][0].erase("GridPositions"); },
         {f + "BlockDatas[0]: the blocker covers no cell"}},
        {"a blocker covering a cell twice",
         [](Json& j) {
             // The first cell is already [0, 1]. The repeat is reported at the later position, and
             // as the blocker's own fault rather than as a clash between two blockers.
             j["BlockDatas"][0]["GridPositions"][1]["Address"] = {0, 1};
         },
         {f + "BlockDatas[0].GridPositions[1]: the blocker covers [0, 1] twice"}},
        {"two blockers on one cell",
         [](Json& j) {
             // The first cell, [2, 2], is free and the second belongs to the existing blocker. One
             // message results, naming the later blocker's cell and the earlier blocker that holds
             // it.
             j["BlockDatas"].push_back(
                 {{"BlockerType", 1},
                  {"GridPositions", {{{"Address", {2, 2}}}, {{"Address", {0, 2}}}}}});
         },
         {f + "BlockDatas[1].GridPositions[1]: the cell [0, 2] is already under BlockDatas[0]"}},
        {"a fruit goal of a kind not in play",
         [](Json& j) {
             // Kind 5 is a proper fruit kind, but this level uses 0 to 2, so a goal for it is
             // refused.
             j["GoalFruits"].push_back({{"FruitType", 5}, {"FruitCount", 1}});
         },
         {f + "GoalFruits[1]: kind 5 is not in UseableTypes"}},
        {"a million baskets",
         [](Json& j) { j["BasketCount"] = 1000000; },
         {f + "BasketCount: is 1000000; a level has at most 100 baskets"}},
        {"one basket too many for sale",
         [](Json& j) { j["BasketSellCount"] = 101; },
         {f + "BasketSellCount: is 101; a level has at most 100 baskets for sale"}},
        {"both basket counts at the int maximum",
         [](Json& j) {
             // The largest int in both fields: their sum would overflow, and the two messages show
             // that each count is held against its own limit.
             j["BasketCount"] = 2147483647;
             j["BasketSellCount"] = 2147483647;
         },
         {f + "BasketCount: is 2147483647; a level has at most 100 baskets",
          f + "BasketSellCount: is 2147483647; a level has at most 100 baskets for sale"}},
    };
    // Each case breaks a fresh copy, so the changes don't pile up from one case to the next.
    for (const Case& c : cases) {
        Json broken = valid;
        c.breakIt(broken);
        // Goes through text and a real file, so reading and parsing are exercised together with
        // the rules.
        EXPECT_EQ(LevelValidator::ValidateFile(Write(broken.dump())), c.expected) << c.rule;
    }
}

// Both limits are inclusive: 100 passes here, while 101 for sale is refused in the table above.
TEST_F(LevelValidatorTest, ABasketCountOfAHundredIsPlayable) {
    Json level = valid;
    level["BasketCount"] = 100;
    level["BasketSellCount"] = 100;
    EXPECT_EQ(LevelValidator::ValidateFile(Write(level.dump())), Messages{});
}

// Validate takes a record and a name that serves as the prefix of the messages; no file of that
// name is written. A default record has its lists missing and its counts at 0, and gives one
// message for each.
TEST_F(LevelValidatorTest, ARecordReportsEveryBrokenRuleAtOnce) {
    EXPECT_EQ(
        LevelValidator::Validate(game::WrapperLevelData{}, "LevelData_0003.json"),
        (Messages{"LevelData_0003.json: DummyValueList: the list is missing",
                  "LevelData_0003.json: UseableTypes: the list is missing",
                  "LevelData_0003.json: GoalFruits: the list is missing",
                  "LevelData_0003.json: GoalBlockers: the list is missing",
                  "LevelData_0003.json: GridDatas: the list is missing",
                  "LevelData_0003.json: BlockDatas: the list is missing",
                  "LevelData_0003.json: RowCount: is 0; a board needs at least 1 row",
                  "LevelData_0003.json: ColumnCount: is 0; a board needs at least 1 column"}));

    Json broken = valid;
    // The board now needs 2 x 3 = 6 cells, so entries 6 to 8 count as overrides and their row 2 is
    // off the board. There is no message about the number of entries.
    broken["RowCount"] = 2;  // the third row is now off the board
    // One edit with two effects: 12 is not a fruit kind, and without 0 in the list the fruit goal
    // for kind 0 is no longer in play.
    broken["UseableTypes"] = {1, 12};
    broken["DummyValueList"] = Json::array();
    const std::string f = "LevelData_0009.json: ";
    EXPECT_EQ(LevelValidator::Validate(broken.get<game::WrapperLevelData>(), "LevelData_0009.json"),
              (Messages{f + "GridDatas[6]: the address [2, 0] is not on the 2 x 3 board",
                        f + "GridDatas[7]: the address [2, 1] is not on the 2 x 3 board",
                        f + "GridDatas[8]: the address [2, 2] is not on the 2 x 3 board",
                        f + "UseableTypes[1]: kind 12 is not a fruit kind (0 to 9)",
                        f + "DummyValueList: the list is empty; refills need at least one grade",
                        f + "GoalFruits[0]: kind 0 is not in UseableTypes"}));
}

TEST_F(LevelValidatorTest, AFileThatCannotBeReadOrParsedGivesOneMessage) {
    // The second text is the start of the message. For broken JSON the parser's own details follow
    // it, and they are left out of the comparison.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "LevelData_0007.json: the file is empty"},
        {"{\"RowCount\": 3,", "LevelData_0007.json: not valid JSON: "},
        {"{\"RowCount\": \"3\"}",
         "LevelData_0007.json: not a level file: RowCount: expected an integer, found a string"},
        {"[1, 2]", "LevelData_0007.json: not a level file: expected an object, found an array"},
    };
    for (const auto& [text, message] : cases) {
        const Messages got = LevelValidator::ValidateFile(Write(text));
        // Stops the test when the count is wrong, because got[0] on an empty list would be
        // undefined.
        ASSERT_EQ(got.size(), 1u) << text;
        EXPECT_EQ(got[0].substr(0, message.size()), message) << text;
    }

    // Write uses number 7 alone, so number 99 does not exist in the folder.
    const Messages missing = LevelValidator::ValidateFile((dir / "LevelData_0099.json").string());
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].rfind("LevelData_0099.json: cannot read", 0), 0u) << missing[0];

    // A web address is treated like a file that can't be read, and the message still begins with
    // the last part of the path.
    const Messages url = LevelValidator::ValidateFile("http://example.invalid/LevelData_0001.json");
    ASSERT_EQ(url.size(), 1u);
    EXPECT_EQ(url[0].rfind("LevelData_0001.json: cannot read", 0), 0u) << url[0];
}

}  // namespace
