#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/state/GameEnums.h"
#include "game/state/WrapperLevelData.h"

namespace testsupport {

// Writes small levels the way they look on screen. Rows come top row first; each cell is two
// characters: "A1" to "J3" for kind 0 to 9 at grade 1 to 3, "TN" and "BL" for the power-ups,
// ".." for an empty cell. Blockers are given by their cells, (row, column) with row 0 at the
// bottom: Blocker(BlockerType::BoxH2, {{0, 1}, {0, 2}}).
class LevelBuilder {
  public:
    using Address = std::pair<int, int>;

    LevelBuilder& Rows(std::vector<std::string> topFirst);
    LevelBuilder& Blocker(game::BlockerType type, std::vector<Address> cells);
    // A blocker with any code, also one that names no kind.
    LevelBuilder& BlockerCode(int code, std::vector<Address> cells);
    LevelBuilder& Moves(int moves);
    LevelBuilder& Usable(std::vector<int> kinds);
    LevelBuilder& Grades(std::vector<int> grades);
    LevelBuilder& GoalFruit(int kind, int baskets);
    LevelBuilder& GoalBlocker(game::BlockerType type, int count);
    LevelBuilder& Baskets(int usable, int forSale = 0);
    LevelBuilder& Neighbours(int typePercent, int valuePercent);
    LevelBuilder& Dummy(float weight);
    LevelBuilder& Seed(int seed);

    // A fresh record each call. Without Usable, the kinds on the board (or kind 0); without
    // Grades, grades 1 and 2.
    std::shared_ptr<game::WrapperLevelData> Build() const;
    // The record as level-file text.
    std::string Json() const;

    // The cell text parsed: {CellType, CellValue}; throws std::invalid_argument for bad text.
    static std::pair<int, int> Cell(const std::string& text);

  private:
    std::vector<std::string> rows_;
    std::vector<std::pair<int, std::vector<Address>>> blockers_;
    int moves_ = 20;
    std::vector<int> usable_;
    std::vector<int> grades_{1, 2};
    std::vector<game::GoalFruitData> goalFruits_;
    std::vector<game::GoalBlockerData> goalBlockers_;
    int baskets_ = 2;
    int forSale_ = 0;
    int typePercent_ = 50;
    int valuePercent_ = 50;
    float dummy_ = 0.5f;
    int seed_ = 1;
};

}  // namespace testsupport
