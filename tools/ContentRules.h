#pragma once

#include <string>
#include <vector>

#include "game/state/WrapperLevelData.h"

namespace tools {

// Our own rules for the levels we ship, on top of what the game requires of a level file. Each
// message takes the shared validator's form, "<file>: <entry>: <what is wrong>":
// - at most 9 columns and 10 rows;
// - BasketCount at least 1, and BasketCount + max(0, BasketSellCount) no more baskets than the
//   row under the board holds;
// - MoveCount and every goal count at least 1; the three refill weights not negative;
// - at least one goal, no fruit kind or blocker code a goal twice, and a blocker goal no larger
//   than the number of blockers of that code on the board;
// - DummyValueList holds a grade below the top (refills of the top grade alone keep a won
//   board busy for minutes);
// - at the start, a group that merges (two equal fruit side by side below the top grade, free
//   of blockers) and no empty cell that no blocker covers;
// - every blocker's cells fill a rectangle (its picture is stretched over the rectangle
//   around them).
// Rules on lists the record lacks are skipped (the shared validator names those); the three on
// the board need a board the shared validator accepts.
class ContentRules {
  public:
    static std::vector<std::string> Check(const game::WrapperLevelData& level,
                                          const std::string& fileName);
};

}  // namespace tools
