/*
 * Checks both directions of the level text: LevelSource::Parse turns a hand-written source into
 * level data, and LevelFileText::Write turns level data into the JSON file. kSource is the shared
 * sample, and Expected builds the same level through the builder, so parser and writer are
 * measured against one record. The error cases each change one line of kSource, which makes their
 * line numbers depend on its exact layout.
 */
#include "tools/LevelSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/LevelJson.h"
#include "tests/support/LevelBuilder.h"
#include "tools/LevelFileText.h"

namespace {

using game::BlockerType;
using testsupport::LevelBuilder;
using tools::LevelFileText;
using tools::LevelSource;
using tools::LevelSourceError;

const std::string kSource = R"(# a comment line
moves 17        # and one after a setting
seed 42
kinds A B C C
grades 1 1 2
neighbours 80 60
dummy 0.25
baskets 3 2
goal B 2
goal ice 1
goal box2 1
board
  A1 .. TN
  B2 B2 C1

  BL A3 J1
blockers
  .. 2a I.
  .. 2a C.
  G. .. 4.
)";

// The same level as the tests' builder writes it.
LevelBuilder Expected() {
    // The text lists the top row first, so its last board line becomes row 0. Letters become kind
    // numbers from A as 0, and C given twice stays twice.
    return LevelBuilder()
        .Rows({"A1 .. TN", "B2 B2 C1", "BL A3 J1"})
        .Moves(17)
        .Seed(42)
        .Usable({0, 1, 2, 2})
        .Grades({1, 1, 2})
        .Neighbours(80, 60)
        .Dummy(0.25f)
        .Baskets(3, 2)
        .GoalFruit(1, 2)
        .GoalBlocker(BlockerType::Ice, 1)
        .GoalBlocker(BlockerType::BoxH2, 1)
        // As met from the bottom row up, left to right, each blocker's cells in that order.
        .Blocker(BlockerType::Gelatin, {{0, 0}})
        .Blocker(BlockerType::BoxH4, {{0, 2}})
        .Blocker(BlockerType::BoxH2, {{1, 1}, {2, 1}})
        .Blocker(BlockerType::Chain, {{1, 2}})
        .Blocker(BlockerType::Ice, {{2, 2}});
}

TEST(LevelSourceTest, ASourceReadsAsTheLevelItDescribes) {
    EXPECT_EQ(LevelSource::Parse(kSource, "x.level"), *Expected().Build());
    // Without blockers, and with the for-sale baskets left out.
    const std::string plain =
        "moves 5\nseed 1\nkinds A\ngrades 1\nneighbours 50 50\ndummy 0.5\nbaskets 2\ngoal A 1\n"
        "board\n  A1 A1\n";
    // The builder is not told the seed, neighbour weights, dummy weight or baskets, so this
    // comparison rests on its defaults matching the values spelled out in the text.
    EXPECT_EQ(
        LevelSource::Parse(plain, "x.level"),
        *LevelBuilder().Rows({"A1 A1"}).Moves(5).Usable({0}).Grades({1}).GoalFruit(0, 1).Build());
}

TEST(LevelSourceTest, AnUnreadableLineIsNamedWithItsFileAndNumber) {
    struct Case {
        std::string from;  // a line of kSource
        std::string to;    // "" to drop it
        std::string message;
    };
    const std::vector<Case> cases = {
        {"moves 17        # and one after a setting", "moves seventeen",
         "x.level:2: 'seventeen' is not a whole number"},
        {"seed 42", "seed 1 2", "x.level:3: 'seed' takes 1 values, got 2"},
        {"seed 42", "", "x.level: no 'seed' line"},
        {"seed 42", "moves 3", "x.level:3: 'moves' is given twice"},
        {"kinds A B C C", "kinds A K", "x.level:4: 'K' is not a fruit letter A to J"},
        {"dummy 0.25", "dummy lots", "x.level:7: 'lots' is not a number"},
        {"baskets 3 2", "baskets", "x.level:8: 'baskets' takes 1 or 2 values, got 0"},
        {"goal ice 1", "goal rock 1",
         "x.level:10: 'rock' is neither a fruit letter A to J nor a blocker (box1 to box4, ice, "
         "chain, gelatin)"},
        {"goal B 2", "colour red", "x.level:9: unknown setting 'colour'"},
        {"  B2 B2 C1", "  B2 B4 C1", "x.level:14: 'B4' is not a cell: A1 to J3, TN, BL or .."},
        {"  B2 B2 C1", "  B2 C1", "x.level:14: a board row of 2 cells; the first has 3"},
        {"  .. 2a C.", "  .. 2a", "x.level:19: a blockers row of 2 cells; the board has 3 columns"},
        {"  .. 2a C.", "  .. 2a X.",
         "x.level:19: 'X.' is not a blocker: 1 to 4, I, C or G and a tag, or .."},
        {"  G. .. 4.", "", "x.level:18: 'blockers' has 2 rows; the board has 3"},
        {"  A1 .. TN", "  A1 ..", "x.level:14: a board row of 3 cells; the first has 2"},
    };
    for (const Case& c : cases) {
        std::string text = kSource;
        // Searching with the line break makes the match end where the line does, and replacing it
        // too lets an empty replacement remove the line altogether.
        const std::size_t at = text.find(c.from + "\n");
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size() + 1, c.to.empty() ? "" : c.to + "\n");
        try {
            LevelSource::Parse(text, "x.level");
            ADD_FAILURE() << "no error for: " << c.to;
        } catch (const LevelSourceError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.to;
        }
    }
    try {
        // The 'seed' line ends the board, and the error names the 'board' line rather than the
        // settings that are also absent.
        LevelSource::Parse("moves 1\nboard\nseed 2\n", "y.level");
        ADD_FAILURE() << "a board without rows";
    } catch (const LevelSourceError& e) {
        EXPECT_EQ(std::string(e.what()), "y.level:2: 'board' is followed by no rows");
    }
}

TEST(LevelSourceTest, TheLevelFileReadsBackAsTheRecordWithOneLineForEachCellAndBlocker) {
    const auto level = Expected().Build();
    const std::string text = LevelFileText::Write(*level);
    game::WrapperLevelData back;
    game::level_json::Json::parse(text).get_to(back);
    EXPECT_EQ(back, *level);
    EXPECT_EQ(text.rfind("{\n  \"MoveCount\": 17,\n  \"RowCount\": 3,\n", 0), 0u) << text;
    EXPECT_NE(text.find("  \"DummyTypePossibility\": 0.25,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  \"GoalBlockers\": [{\"BlockerType\": 1, \"BlockerCount\": 1}, "
                        "{\"BlockerType\": 5, \"BlockerCount\": 1}],\n"),
              std::string::npos)
        << text;
    // BL opens the last board line, so it is the cell at [0, 0]. The line breaks in the pattern
    // show that the cell has a line to itself.
    EXPECT_NE(text.find("\n    {\"CellType\": 101, \"CellValue\": 1, \"GridAddress\": [0, 0]},\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n    {\"BlockerType\": 5, \"GridPositions\": [{\"Address\": [1, 1]}, "
                        "{\"Address\": [2, 1]}]},\n"),
              std::string::npos)
        << text;
    // The closing text is 7 characters long, counting its three line breaks.
    EXPECT_EQ(text.substr(text.size() - 7), "\n  ]\n}\n") << text;
    game::WrapperLevelData empty = *level;
    empty.BlockDatas->clear();
    EXPECT_NE(LevelFileText::Write(empty).find("  \"BlockDatas\": []\n}\n"), std::string::npos);
}

}  // namespace
