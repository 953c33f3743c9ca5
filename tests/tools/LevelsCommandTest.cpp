/*
 * Runs the whole orchard-levels command in process and checks its exit status, its output and its
 * error text. Levels wraps LevelsCommand::Run with string streams and a made-up environment, and
 * the fixture gives each test its own temporary folder and a fresh copy of level 16. Many tests
 * change that JSON, write it out with Write and pass the path as an argument. Status 0 means
 * success, 1 that a file or folder failed, and 2 that the arguments were wrong. The validator's
 * findings go to the output, while play puts its complaints on the error stream.
 */
#include "tools/LevelsCommand.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Args = std::vector<std::string>;

// The tool's own test levels: 1 is easy, 3 far too hard for its place, 16 a full 9 x 10 board
// with a blocker of each sort.
const std::string kData = std::string(ORCHARD_TEST_DATA_DIR) + "/tool";
const std::string kLevels = kData + "/LevelDatas/";
const std::string kEasy = kLevels + "LevelData_0001.json";
const std::string kTooHard = kLevels + "LevelData_0003.json";
const std::string kFull = kLevels + "LevelData_0016.json";

struct Result {
    int status;
    std::string out;
    std::string err;
};

// The default data folder does not exist, so a test that names no files and sets no folder gets an
// error instead of reading real levels. Progress is off unless asked for, which leaves the error
// stream empty on success.
Result Levels(const Args& args, const std::map<std::string, std::string>& env = {},
              const std::string& sourceData = "/nonexistent-orchard-data", bool progress = false) {
    std::ostringstream out;
    std::ostringstream err;
    // Only the given map is consulted, so variables set in the real environment cannot change a
    // result through this lookup. A name that is absent gives nullopt, which differs from a
    // variable set to an empty text.
    const auto lookUp = [env](const char* name) -> std::optional<std::string> {
        const auto it = env.find(name);
        return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    const int status = tools::LevelsCommand::Run(args, out, err, lookUp, sourceData, progress);
    return {status, out.str(), err.str()};
}

// Gives every test an empty folder of its own and the parsed level 16. GoogleTest makes a new
// fixture object for each test, so changes to the members do not carry over.
class LevelsCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name together keep tests apart even when several processes
        // run them at the same time.
        dir = fs::temp_directory_path() /
              ("orchard-levels-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        std::ifstream in(kFull);
        full = Json::parse(in);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Puts a level into the test's folder and returns its path. Under the default name each call
    // replaces the file of the call before, and the name matters: it gives the level number and
    // opens the messages. The stream is a temporary that closes at the end of its statement, so
    // the file is complete when the path is handed out.
    std::string Write(const Json& level, const std::string& name = "LevelData_0016.json") {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << level.dump(1);
        return path.string();
    }

    fs::path dir;
    Json full;  // LevelData_0016: 9 x 10, kinds 0 to 3, goals and blockers of each sort
};

// A board of rows x columns, every cell an A1 (so groups merge everywhere).
void Board(Json& j, int rows, int columns) {
    // Goals, blockers and basket counts stay as they were, so a caller that changes the size has
    // to see whether they still fit.
    j["RowCount"] = rows;
    j["ColumnCount"] = columns;
    Json cells = Json::array();
    // Cells are added row by row from row 0, so [r, c] is entry r * columns + c: on 9 columns [7,
    // 1] is 7 * 9 + 1 = 64.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // A list of pairs that each start with a string becomes a JSON object, while {r, c}
            // becomes an array of two numbers.
            cells.push_back({{"CellType", 0}, {"CellValue", 1}, {"GridAddress", {r, c}}});
        }
    }
    j["GridDatas"] = cells;
}

// Every cell's grade set; kinds such that no two neighbours match.
void NoEqualNeighbours(Json& j, int grade) {
    for (Json& cell : j["GridDatas"]) {
        const int r = cell["GridAddress"][0];
        const int c = cell["GridAddress"][1];
        // A step to the right adds 2 and a step up adds 1, modulo 4, so neither neighbour can
        // match: row 0 runs 0, 2, 0, 2 and row 1 runs 1, 3, 1, 3.
        cell["CellType"] = (r + 2 * c) % 4;
        cell["CellValue"] = grade;
    }
}

TEST_F(LevelsCommandTest, EachBrokenRuleIsOneLineInTheValidatorsFormAndExitsOne) {
    struct Case {
        const char* rule;
        std::function<void(Json&)> breakIt;
        std::vector<std::string> expected;
    };
    const std::string f = "LevelData_0016.json: ";
    // Each change starts from level 16 as stored and is sized to break just the rules listed. That
    // level has 3 baskets and 2 for sale, 9 columns, top grade 3 and two blockers of code 1, from
    // which the figures in the messages follow: 3 + 3 = 6 baskets are one too many for the 5 that
    // fit.
    const std::vector<Case> cases = {
        {"more than 9 columns",
         [](Json& j) {
             Board(j, 10, 10);
             j["BasketSellCount"] = 1;
         },
         {f + "ColumnCount: is 10; a board has at most 9 columns"}},
        {"more than 10 rows",
         [](Json& j) { Board(j, 11, 9); },
         {f + "RowCount: is 11; a board has at most 10 rows"}},
        {"no basket",
         [](Json& j) { j["BasketCount"] = 0; },
         {f + "BasketCount: is 0; a level needs at least 1 basket"}},
        {"six baskets under nine columns",
         [](Json& j) { j["BasketSellCount"] = 3; },
         {f + "BasketCount: BasketCount 3 and BasketSellCount 3 make 6 baskets; the row under 9 "
              "columns holds 5"}},
        {"five baskets under eight columns",
         [](Json& j) { Board(j, 10, 8); },
         {f + "BasketCount: BasketCount 3 and BasketSellCount 2 make 5 baskets; the row under 8 "
              "columns holds 4"}},
        {"no move",
         [](Json& j) { j["MoveCount"] = 0; },
         {f + "MoveCount: is 0; a level needs at least 1 move"}},
        {"a fruit goal of none",
         [](Json& j) { j["GoalFruits"][1]["FruitCount"] = 0; },
         {f + "GoalFruits[1]: FruitCount is 0; a goal asks for at least 1"}},
        {"a blocker goal below none",
         [](Json& j) { j["GoalBlockers"][0]["BlockerCount"] = -2; },
         {f + "GoalBlockers[0]: BlockerCount is -2; a goal asks for at least 1"}},
        {"a negative kind weight",
         [](Json& j) { j["NeighbourTypePossibility"] = -1; },
         {f + "NeighbourTypePossibility: is -1; a weight cannot be negative"}},
        {"a negative grade weight",
         [](Json& j) { j["NeighbourValuePossibility"] = -30; },
         {f + "NeighbourValuePossibility: is -30; a weight cannot be negative"}},
        {"a negative base weight",
         [](Json& j) { j["DummyTypePossibility"] = -0.5; },
         {f + "DummyTypePossibility: is -0.5; a weight cannot be negative"}},
        {"no goal",
         [](Json& j) {
             j["GoalFruits"] = Json::array();
             j["GoalBlockers"] = Json::array();
         },
         {f + "GoalFruits: neither GoalFruits nor GoalBlockers holds a goal; a level needs at "
              "least one"}},
        {"a fruit kind twice",
         [](Json& j) {
             j["GoalFruits"].push_back({{"FruitType", 0}, {"FruitCount", 1}});
         },
         {f + "GoalFruits[2]: kind 0 is a goal already in GoalFruits[0]"}},
        {"a blocker code twice",
         [](Json& j) {
             j["GoalBlockers"].push_back({{"BlockerType", 1}, {"BlockerCount", 1}});
         },
         {f + "GoalBlockers[2]: blocker code 1 is a goal already in GoalBlockers[0]"}},
        {"more blockers wanted than placed",
         [](Json& j) { j["GoalBlockers"][0]["BlockerCount"] = 3; },
         {f + "GoalBlockers[0]: BlockerCount is 3, but BlockDatas holds 2 blockers of code 1"}},
        {"refills of the top grade only",
         [](Json& j) {
             j["DummyValueList"] = {3, 3};
         },
         {f + "DummyValueList: holds no grade below the top grade 3; refills of the top grade "
              "alone never settle"}},
        {"no equal neighbours at the start",
         [](Json& j) { NoEqualNeighbours(j, 1); },
         {f + "GridDatas: no group merges at the start; a level needs two equal fruit side by "
              "side below the top grade and free of blockers"}},
        {"only top-grade neighbours at the start",
         [](Json& j) {
             // Here all neighbours are equal, the opposite of the case before, yet nothing merges
             // because grade 3 is the top one.
             for (Json& cell : j["GridDatas"]) {
                 cell["CellType"] = 0;
                 cell["CellValue"] = 3;
             }
         },
         {f + "GridDatas: no group merges at the start; a level needs two equal fruit side by "
              "side below the top grade and free of blockers"}},
        {"an empty cell nothing covers",
         [](Json& j) {
             j["GridDatas"][5]["CellType"] = -1;
             j["GridDatas"][5]["CellValue"] = -1;
         },
         {f + "GridDatas[5]: the cell [0, 5] is empty and no blocker covers it"}},
        {"the game's own rule, in the same list",
         [](Json& j) { j["GoalFruits"][0]["FruitType"] = 7; },
         {f + "GoalFruits[0]: kind 7 is not in UseableTypes"}},
        {"two rules at once",
         [](Json& j) {
             // The messages come in the checker's order, not in the order of these changes: the
             // basket line is first although the move count is changed first.
             j["MoveCount"] = 0;
             j["BasketCount"] = 0;
         },
         {f + "BasketCount: is 0; a level needs at least 1 basket",
          f + "MoveCount: is 0; a level needs at least 1 move"}},
    };
    for (const Case& c : cases) {
        Json level = full;
        c.breakIt(level);
        const Result r = Levels({"validate", Write(level)});
        std::string expected;
        for (const std::string& line : c.expected) {
            expected += line + "\n";
        }
        EXPECT_EQ(r.status, 1) << c.rule;
        EXPECT_EQ(r.out, expected) << c.rule;
        EXPECT_EQ(r.err, "") << c.rule;
    }
}

TEST_F(LevelsCommandTest, GoodFilesPrintNothingAndExitZero) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
    };
    const std::vector<Case> cases = {
        {"as written",
         [](Json&) {
         }},
        {
            "five baskets under nine columns, a negative sale count adding none",
            [](Json& j) {
                // Five is the most that fit under 9 columns, so this case stands right on the
                // limit.
                j["BasketCount"] = 5;
                j["BasketSellCount"] = -4;
            },
        },
        {"an empty cell under a blocker",
         [](Json& j) {
             j["GridDatas"][64]["CellType"] = -1;  // [7, 1], under the ice
             j["GridDatas"][64]["CellValue"] = -1;
         }},
        {"an empty cell filled by a later entry",
         [](Json& j) {
             j["GridDatas"][5]["CellType"] = -1;
             j["GridDatas"][5]["CellValue"] = -1;
             // The emptied entry stays in the list and a second one for [0, 5] follows it. The
             // board is judged after all entries are applied, so the later fruit counts and the
             // extra entry is accepted.
             j["GridDatas"].push_back({{"CellType", 2}, {"CellValue", 1}, {"GridAddress", {0, 5}}});
         }},
        {"one pair merging at the start",
         [](Json& j) {
             NoEqualNeighbours(j, 2);
             // Kind 2 at [0, 1] becomes 0, the kind already held by [0, 0] and [0, 2], so these
             // cells can merge at grade 2, below the top grade 3.
             j["GridDatas"][1]["CellType"] = j["GridDatas"][0]["CellType"];
         }},
    };
    for (const Case& c : cases) {
        Json level = full;
        c.change(level);
        const Result r = Levels({"validate", Write(level)});
        EXPECT_EQ(r.status, 0) << c.what << "\n" << r.out;
        EXPECT_EQ(r.out, "") << c.what;
    }
    const Result all = Levels({"validate", kLevels});
    EXPECT_EQ(all.status, 0) << all.out << all.err;
    EXPECT_EQ(all.out + all.err, "");
}

TEST_F(LevelsCommandTest, AFileThatCannotBeReadIsNamedAndTheOthersStillChecked) {
    Json level = full;
    level["MoveCount"] = 0;
    const std::string broken = Write(level);
    // The good file, the absent one and the broken one are passed in that order, and the output
    // keeps it. Two line breaks in all mean that the good file added nothing and that the absent
    // one took a single line.
    const Result r = Levels({"validate", kEasy, (dir / "LevelData_0099.json").string(), broken});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.rfind("LevelData_0099.json: ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nLevelData_0016.json: MoveCount: is 0"), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2);
}

TEST_F(LevelsCommandTest, BadUsageIsNamedWithTheUsageAndExitsTwo) {
    struct Case {
        Args args;
        std::map<std::string, std::string> env;
        std::string message;
    };
    // The limits are tried from just outside: 0 runs is below 1, and 4294967296 is 2 to the power
    // of 32, the first number too large for 32 bits. An option can take its value as the next
    // argument or after '=', as '--runs=ten' shows.
    const std::vector<Case> cases = {
        {{}, {}, "a command is needed: validate, play or make"},
        {{"check"}, {}, "unknown command 'check'; the commands are validate, play and make"},
        {{"make"}, {}, "make needs the level sources to read (a SOURCE or a DIR)"},
        {{"make", "--check", "--check", "x.level"}, {}, "--check is given twice"},
        {{"make", "--runs", "2", "x.level"}, {}, "unknown option '--runs' for make"},
        {{"validate", "--check"}, {}, "unknown option '--check' for validate"},
        {{"validate", "--runs", "5"}, {}, "unknown option '--runs' for validate"},
        {{"play", "--fast"}, {}, "unknown option '--fast' for play"},
        {{"play", "--runs", "0"},
         {},
         "--runs needs a whole number of runs from 1 to 1000000, got '0'"},
        {{"play", "--runs=ten"},
         {},
         "--runs needs a whole number of runs from 1 to 1000000, got 'ten'"},
        {{"play", "--runs"}, {}, "--runs needs a value"},
        {{"play", "--seed", "1.5"}, {}, "--seed needs a whole number (a 32-bit seed), got '1.5'"},
        {{"play", "--seed", "4294967296"},
         {},
         "--seed needs a whole number (a 32-bit seed), got '4294967296'"},
        {{"play", "--bot", "smart"}, {}, "--bot needs greedy or casual, got 'smart'"},
        {{"play", "--bot", "casual", "--bot", "greedy"}, {}, "--bot is given twice"},
        {{"play", "--markdown", "--markdown"}, {}, "--markdown is given twice"},
        {{"play", "--bands=yes"}, {}, "--bands takes no value"},
        {{"play", "--bands", "--bot", "greedy"},
         {},
         "--bands measures the casual bot; it cannot go with --bot greedy"},
        {{"validate", "--data", "/nonexistent-orchard-data"},
         {},
         "--data needs an existing folder, got '/nonexistent-orchard-data'"},
        {{"validate"},
         {{"ORCHARD_DATA", kEasy}},
         "ORCHARD_DATA names '" + kEasy + "', which is not a folder"},
    };
    for (const Case& c : cases) {
        const Result r = Levels(c.args, c.env);
        EXPECT_EQ(r.status, 2) << c.message;
        // Only the beginning is compared, so the rest of the usage text can change without
        // touching this test, but the message must come first and the usage must follow it.
        EXPECT_EQ(r.err.rfind("orchard-levels: " + c.message + "\nusage: orchard-levels", 0), 0u)
            << r.err;
        EXPECT_EQ(r.out, "") << c.message;
    }
    // When asked for, the usage goes to the output with status 0; after a mistake it goes to the
    // error stream.
    const Result help = Levels({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: orchard-levels validate", 0), 0u);
}

TEST_F(LevelsCommandTest, WithoutFilesTheDataFolderIsReadAsTheGameFindsIt) {
    EXPECT_EQ(Levels({"validate", "--data", kData}).status, 0);
    EXPECT_EQ(Levels({"validate"}, {{"ORCHARD_DATA", kData}}).status, 0);
    EXPECT_EQ(Levels({"validate"}, {}, kData).status, 0) << "the source tree's folder comes last";
    // The variable names a folder without levels here, so status 0 is possible only if --data
    // overrides it.
    EXPECT_EQ(Levels({"validate", "--data", kData}, {{"ORCHARD_DATA", dir.string()}}).status, 0)
        << "--data comes first";

    // The data folder read is the one whose level files are played.
    const Result played = Levels({"play", "--runs", "1"}, {}, kData);
    EXPECT_EQ(played.status, 0) << played.err;
    // Level numbers are set right in a column of five, so 16 has three spaces before it. The line
    // break in front makes sure that the match is a row's first column.
    EXPECT_NE(played.out.find("\n   16 "), std::string::npos) << played.out;

    const Result noFolder = Levels({"validate"}, {{"ORCHARD_DATA", dir.string()}});
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_EQ(noFolder.err, "orchard-levels: the data folder " + dir.string() +
                                " has no level folder LevelDatas/\n");
    const Result noData = Levels({"play"});
    EXPECT_EQ(noData.status, 1);
    EXPECT_EQ(noData.err,
              "orchard-levels: the data folder /nonexistent-orchard-data does not exist\n");

    // The same folder now has a LevelDatas folder with nothing in it, which is a different error
    // from having none.
    fs::create_directories(dir / "LevelDatas");
    const Result empty = Levels({"validate", "--data", dir.string()});
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err,
              "orchard-levels: no level files (*.json) in " + (dir / "LevelDatas").string() + "\n");
    EXPECT_EQ(Levels({"play", (dir / "LevelDatas").string()}).status, 1) << "an empty folder named";
}

TEST_F(LevelsCommandTest, PlayPrintsTheSameTableForTheSameArgumentsAndAnotherForAnotherSeed) {
    const Args args{"play", "--runs", "12", kEasy, kFull};
    const Result first = Levels(args);
    const Result again = Levels(args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "") << "no progress line when not asked for";
    EXPECT_EQ(first.out, again.out);
    const std::string header =
        "level  runs  wins  win rate  median moves left  out of moves  no merge  timed out  "
        "mean taps\n";
    EXPECT_EQ(first.out.rfind(header, 0), 0u) << first.out;
    EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 3) << first.out;

    Args seeded = args;
    seeded.insert(seeded.begin() + 1, {"--seed", "2"});
    const Result other = Levels(seeded);
    EXPECT_EQ(other.status, 0);
    EXPECT_NE(other.out, first.out);

    // The greedy bot draws nothing: every seed plays the same runs.
    const Result greedy = Levels({"play", "--bot", "greedy", "--runs", "3", kFull});
    const Result greedyOther =
        Levels({"play", "--bot", "greedy", "--runs", "3", "--seed", "9", kFull});
    EXPECT_EQ(greedy.out, greedyOther.out);
    // Three equal runs can only give all or nothing; a mixture would show 33.3 % or 66.7 %.
    EXPECT_TRUE(greedy.out.find(" 100.0 %") != std::string::npos ||
                greedy.out.find(" 0.0 %") != std::string::npos)
        << "all three runs end alike\n"
        << greedy.out;
}

TEST_F(LevelsCommandTest, BandsFailALevelOutsideItsBandNamingIt) {
    // The table is printed although a band fails, and the easy level adds no error line of its
    // own.
    const Result hard = Levels({"play", "--bands", "--runs", "20", kEasy, kTooHard});
    EXPECT_EQ(hard.status, 1);
    EXPECT_EQ(hard.err, "level 3: casual wins 0.0 % of 20 runs; its band is at least 92 %\n");
    EXPECT_NE(hard.out.find("\n    3    20     0"), std::string::npos) << hard.out;

    const Result easy = Levels({"play", "--bands", "--runs", "20", kEasy});
    EXPECT_EQ(easy.status, 0) << easy.err;
    EXPECT_EQ(easy.err, "");

    // A file without a level number has no band to lie in.
    std::ifstream in(kEasy);
    // The same easy level under a name without a number, so the name alone causes the failure. The
    // table then shows the file name in place of the number.
    const std::string unnumbered = Write(Json::parse(in), "easy.json");
    const Result named = Levels({"play", "--bands", "--runs", "2", unnumbered});
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(named.err, "easy.json: no band: the file name gives no level number\n");
    EXPECT_NE(named.out.find("\neasy.json "), std::string::npos) << named.out;
}

TEST_F(LevelsCommandTest, MarkdownWritesTheSameTableAsMarkdown) {
    const Result r = Levels({"play", "--markdown", "--runs", "2", kEasy});
    ASSERT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::string header;
    std::string rule;
    std::string row;
    std::getline(lines, header);
    std::getline(lines, rule);
    std::getline(lines, row);
    EXPECT_EQ(header,
              "| level | runs | wins | win rate | median moves left | out of moves | no merge | "
              "timed out | mean taps |");
    EXPECT_EQ(rule, "| ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |");
    // The row is compared only up to the win rate, since the medians and means that follow depend
    // on how the bot played.
    EXPECT_EQ(row.rfind("| 1 | 2 | 2 | 100.0 % | ", 0), 0u) << row;
}

TEST_F(LevelsCommandTest, PlayReportsAFileTheGameCannotLoadAndPlaysTheRest) {
    Json level = full;
    // Row 12 lies outside the board, whose 10 rows are 0 to 9.
    level["GridDatas"][3]["GridAddress"] = {12, 3};
    const Result r = Levels({"play", "--runs", "2", kEasy, Write(level)});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("LevelData_0016.json: GridDatas[3]: the address [12, 3]", 0), 0u)
        << r.err;
    EXPECT_NE(r.out.find("\n    1     2"), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << "no row for the broken file\n"
                                                               << r.out;
}

TEST_F(LevelsCommandTest, AProgressLineIsWrittenOnlyWhenAskedFor) {
    const Result r = Levels({"play", "--runs", "2", kEasy}, {}, "", true);
    EXPECT_EQ(r.status, 0);
    // Each progress text starts with a carriage return and so writes over the one before. At the
    // end a carriage return and the terminal code for erasing to the end of the line leave the
    // line empty.
    EXPECT_EQ(r.err, "\rLevelData_0001.json: run 1 of 2\rLevelData_0001.json: run 2 of 2\r\x1b[K");
    EXPECT_EQ(r.out, Levels({"play", "--runs", "2", kEasy}).out) << "the table is the same";
}

TEST_F(LevelsCommandTest, MakeWritesEachSourcesLevelFileAndCheckTellsWhichDiffer) {
    const fs::path sources = dir / "sources";
    const fs::path data = dir / "data";
    fs::create_directories(sources);
    fs::create_directories(data);
    // Both sources hold the same text of 11 lines. The A1 at [0, 0] and [1, 0] form the pair that
    // lets the made files pass the validator further down.
    const std::string source =
        "moves 9\nseed 3\nkinds A B\ngrades 1 2\nneighbours 90 90\ndummy 0.5\nbaskets 2\n"
        "goal A 1\nboard\n  A1 B1\n  A1 B2\n";
    std::ofstream(sources / "LevelData_0001.level") << source;
    std::ofstream(sources / "LevelData_0002.level") << source;
    std::ofstream(sources / "notes.txt") << "not a source";
    const fs::path levels = data / "LevelDatas";
    auto read = [](const fs::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    // A check reports absent files through status 1 and creates neither them nor the level folder,
    // which the real run below then makes.
    const Result missing = Levels({"make", "--check", "--data", data.string(), sources.string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out,
              "LevelData_0001.json: is missing; made from its source LevelData_0001.level\n"
              "LevelData_0002.json: is missing; made from its source LevelData_0002.level\n");
    EXPECT_FALSE(fs::exists(levels)) << "a check writes nothing";

    const Result made = Levels({"make", "--data", data.string(), sources.string()});
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out,
              "LevelData_0001.json: written from LevelData_0001.level\n"
              "LevelData_0002.json: written from LevelData_0002.level\n");
    EXPECT_EQ(Levels({"validate", "--data", data.string()}).out, "") << "the game can play them";
    EXPECT_EQ(Levels({"make", "--data", data.string(), sources.string()}).out, "")
        << "a file that matches is left alone";
    EXPECT_EQ(Levels({"make", "--check", "--data", data.string(), sources.string()}).status, 0);

    // A trailing space changes no JSON value, so a difference here means that the files are
    // compared as text.
    std::ofstream(levels / "LevelData_0002.json", std::ios::app) << " ";
    const Result changed = Levels(
        {"make", "--check", "--data", data.string(), (sources / "LevelData_0002.level").string()});
    EXPECT_EQ(changed.status, 1);
    EXPECT_EQ(changed.out, "LevelData_0002.json: differs from its source LevelData_0002.level\n");
    EXPECT_EQ(read(levels / "LevelData_0002.json").back(), ' ') << "still as it was";

    // A source that cannot be read is named; the others are still made.
    std::ofstream(sources / "LevelData_0001.level") << source << "goal Z 1\n";
    const Result broken = Levels({"make", "--data", data.string(), sources.string()});
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.err,
              "LevelData_0001.level:12: 'Z' is neither a fruit letter A to J nor a blocker (box1 "
              "to box4, ice, chain, gelatin)\n");
    EXPECT_EQ(broken.out, "LevelData_0002.json: written from LevelData_0002.level\n");

    // The data folder serves here as a source folder without sources: finding none is an error,
    // not an empty success.
    const Result none = Levels({"make", "--data", data.string(), data.string()});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "orchard-levels: no level sources (*.level) in " + data.string() + "\n");
    const Result absent =
        Levels({"make", "--data", data.string(), (sources / "LevelData_0009.level").string()});
    EXPECT_EQ(absent.status, 1);
    EXPECT_EQ(absent.err,
              "orchard-levels: cannot read " + (sources / "LevelData_0009.level").string() + "\n");
}

}  // namespace
