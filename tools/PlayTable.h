#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/Playout.h"

namespace tools {

// What the playouts of each level came to, as a table: level, runs, wins, win rate, median
// moves left on a win, losses by reason and mean taps. Numbers are written with fixed
// decimals, so equal results give equal text.
class PlayTable {
  public:
    struct Row {
        std::string level;          // the level number, or the file's name without one
        std::optional<int> number;  // the level number
        int runs = 0;
        int wins = 0;
        int outOfMoves = 0;
        int noMerge = 0;
        int timedOut = 0;
        std::vector<int> movesLeftOnWins;
        long long taps = 0;

        void Add(const Playout::Result& result);
        std::string WinRate() const;          // "87.5 %"
        std::string MedianMovesLeft() const;  // "4", "4.5"; "-" without a win
        std::string MeanTaps() const;         // "12.3"
    };

    std::string Text() const;
    std::string Markdown() const;

    std::vector<Row> rows;

  private:
    std::vector<std::vector<std::string>> Cells() const;
};

}  // namespace tools
