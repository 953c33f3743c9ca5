/*
 * Builds rows from hand-written playout results and checks the counts, the formatted figures and
 * both renderings of the table. Played feeds each result through Row::Add, so the expected figures
 * depend on that accumulation as well as on the formatting.
 */
#include "tools/PlayTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tools::Playout;
using tools::PlayTable;
using Outcome = Playout::Outcome;

PlayTable::Row Played(const std::string& level, const std::vector<Playout::Result>& results) {
    PlayTable::Row row;
    row.level = level;
    for (const Playout::Result& r : results) {
        row.Add(r);
    }
    return row;
}

TEST(PlayTableTest, CountsEachOutcomeAndTakesTheMedianOfTheWins) {
    // Results read as outcome, moves left, taps. The wins leave 4, 9 and 1 moves, so the median is
    // 4; the lost run's 0 stays out of it. Taps average over all four runs: 39 / 4 = 9.75, shown
    // as 9.8.
    const PlayTable::Row odd = Played("1", {{Outcome::Won, 4, 10},
                                            {Outcome::Won, 9, 6},
                                            {Outcome::OutOfMoves, 0, 12},
                                            {Outcome::Won, 1, 11}});
    EXPECT_EQ(odd.runs, 4);
    EXPECT_EQ(odd.wins, 3);
    EXPECT_EQ(odd.outOfMoves, 1);
    EXPECT_EQ(odd.WinRate(), "75.0 %");
    EXPECT_EQ(odd.MedianMovesLeft(), "4");
    EXPECT_EQ(odd.MeanTaps(), "9.8");

    const PlayTable::Row even =
        Played("2", {{Outcome::Won, 4, 1}, {Outcome::Won, 7, 2}, {Outcome::NoMerge, 3, 3}});
    // An even number of wins averages the middle two, (4 + 7) / 2; the 3 left by the run without a
    // merge does not count.
    EXPECT_EQ(even.MedianMovesLeft(), "5.5");
    EXPECT_EQ(even.noMerge, 1);
    EXPECT_EQ(even.WinRate(), "66.7 %");

    // With no win there is no median to take, so a dash stands in.
    const PlayTable::Row none = Played("3", {{Outcome::TimedOut, 2, 40}});
    EXPECT_EQ(none.MedianMovesLeft(), "-");
    EXPECT_EQ(none.timedOut, 1);
    EXPECT_EQ(none.WinRate(), "0.0 %");
}

TEST(PlayTableTest, TextLinesUpItsColumnsAndMarkdownIsATable) {
    PlayTable table;
    table.rows.push_back(Played("7", {{Outcome::Won, 12, 9}, {Outcome::OutOfMoves, 0, 14}}));
    table.rows.push_back(Played("easy.json", {{Outcome::NoMerge, 3, 2}}));
    // The name easy.json is wider than its heading, so the first column grows to fit it.
    EXPECT_EQ(table.Text(),
              "    level  runs  wins  win rate  median moves left  out of moves  no merge  timed "
              "out  mean taps\n"
              "        7     2     1    50.0 %                 12             1         0      "
              "    0       11.5\n"
              "easy.json     1     0     0.0 %                  -             0         1      "
              "    0        2.0\n");
    EXPECT_EQ(table.Markdown(),
              "| level | runs | wins | win rate | median moves left | out of moves | no merge | "
              "timed out | mean taps |\n"
              "| ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n"
              "| 7 | 2 | 1 | 50.0 % | 12 | 1 | 0 | 0 | 11.5 |\n"
              "| easy.json | 1 | 0 | 0.0 % | - | 0 | 1 | 0 | 2.0 |\n");
}

}  // namespace
