#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/state/WrapperLevelData.h"

namespace tools {

// A line of a level source that cannot be read; the message is "<file>:<line>: <what>".
class LevelSourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The text form in which we write our levels, read into the game's level record. One setting a
// line, `#` starts a comment:
//
//   moves 20               MoveCount
//   seed 101               SeedID
//   kinds A B C D          UseableTypes, as the board's letters (A is kind 0 ... J kind 9)
//   grades 1 1 2           DummyValueList
//   neighbours 50 50       NeighbourTypePossibility, NeighbourValuePossibility (percent)
//   dummy 0.5              DummyTypePossibility
//   baskets 2 1            BasketCount and BasketSellCount (the second may be left out: 0)
//   goal A 2               a fruit goal: kind, baskets (GoalFruits, in the order written)
//   goal ice 3             a blocker goal: box1 to box4, ice, chain or gelatin, and a count
//   board                  the rows, top row first: A1 to J3 a fruit of kind A to J at grade
//     A1 B2 .. TN            1 to 3, TN and BL the power-ups, .. an empty cell
//   blockers               optional, the same shape: .. no blocker, else the blocker's letter
//     .. I. 2a 2a            (1 to 4 a box of that many hits, I ice, C chain, G gelatin) and a
//                            tag: "." a blocker of its own, any other letter or digit joins
//                            the cells written with the same two characters into one blocker
//
// Every setting but `blockers` must be given once. GridDatas lists the board row by row from
// the bottom; blockers are listed as first met in that order, and so are their cells.
class LevelSource {
  public:
    // Throws LevelSourceError naming `fileName` and the line.
    static game::WrapperLevelData Parse(const std::string& text, const std::string& fileName);
    // A board cell as written, {CellType, CellValue}; none for text that is not a cell. The
    // tests' level builder writes cells the same way.
    static std::optional<std::pair<int, int>> Cell(const std::string& text);
};

}  // namespace tools
