#pragma once

#include <string>
#include <vector>

#include "game/state/WrapperLevelData.h"

namespace game {

// Checks a level against the rules a playable level file must meet. Each message reads
// "<file>: <entry>: <what is wrong>", for example
//   LevelData_0007.json: GridDatas[12]: the address [3, 9] is not on the 10 x 9 board
// where the board is written rows x columns and an entry is a key, a list entry or a list entry
// inside one ("BlockDatas[1].GridPositions[0]").
class LevelValidator {
  public:
    static constexpr int kMaxBasketCount = 100;

    // Every broken rule of the record; none when the level is playable:
    // - all six lists are present;
    // - RowCount and ColumnCount are at least 1;
    // - the first RowCount x ColumnCount entries of GridDatas name the cells of the board row
    //   by row, bottom row first, left to right (later entries may repeat an address);
    // - every address (GridAddress, Address) is two integers on the board;
    // - every cell is empty (-1, -1), a fruit (kind 0 to 9, grade 1 to 3) or a power-up (101
    //   or 102, grade 1);
    // - UseableTypes is not empty and holds fruit kinds; DummyValueList is not empty and holds
    //   grades;
    // - blocker codes in BlockDatas and GoalBlockers are 0 to 6;
    // - every blocker covers at least one cell, none twice, and no cell is under two blockers;
    // - every GoalFruits kind is in UseableTypes;
    // - BasketCount and BasketSellCount are at most kMaxBasketCount (every basket is made at
    //   the load, so a huge count never finishes loading).
    // Addresses are checked against the board only when the board's size is valid.
    static std::vector<std::string> Validate(const WrapperLevelData& level,
                                             const std::string& fileName);

    // The file read as the game reads it, named by its base name: a file that cannot be read,
    // is empty, is not JSON or not a level record gives one message; otherwise Validate's.
    static std::vector<std::string> ValidateFile(const std::string& path);
};

}  // namespace game
