/*
 * Turns rows of cell text and a chain of settings into a level record. The setters only store what
 * they are given and return the builder, so bad cell text or uneven rows throw from Build and not
 * from Rows. Build leaves the builder unchanged, so it can be altered and built again, and Json
 * serializes a freshly built record.
 */
#include "tests/support/LevelBuilder.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "tools/LevelSource.h"

namespace testsupport {

namespace {

// Extraction skips any run of whitespace, so extra spaces between cells do no harm and a blank row
// gives no cells.
std::vector<std::string> Split(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> cells;
    for (std::string cell; in >> cell;) {
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace

// The notation is parsed by tools::LevelSource; an empty result becomes an exception that quotes
// the text.
std::pair<int, int> LevelBuilder::Cell(const std::string& text) {
    if (const auto cell = tools::LevelSource::Cell(text)) {
        return *cell;
    }
    throw std::invalid_argument("LevelBuilder: bad cell '" + text + "'");
}

LevelBuilder& LevelBuilder::Rows(std::vector<std::string> topFirst) {
    rows_ = std::move(topFirst);
    return *this;
}

LevelBuilder& LevelBuilder::Blocker(game::BlockerType type, std::vector<Address> cells) {
    return BlockerCode(static_cast<int>(type), std::move(cells));
}

// Each call adds a blocker, whereas Rows replaces what was set before.
LevelBuilder& LevelBuilder::BlockerCode(int code, std::vector<Address> cells) {
    blockers_.emplace_back(code, std::move(cells));
    return *this;
}

LevelBuilder& LevelBuilder::Moves(int moves) {
    moves_ = moves;
    return *this;
}

LevelBuilder& LevelBuilder::Usable(std::vector<int> kinds) {
    usable_ = std::move(kinds);
    return *this;
}

LevelBuilder& LevelBuilder::Grades(std::vector<int> grades) {
    grades_ = std::move(grades);
    return *this;
}

// Goals add up too: a second call for the same kind adds another entry and does not change the
// first.
LevelBuilder& LevelBuilder::GoalFruit(int kind, int baskets) {
    goalFruits_.push_back({kind, baskets});
    return *this;
}

LevelBuilder& LevelBuilder::GoalBlocker(game::BlockerType type, int count) {
    goalBlockers_.push_back({static_cast<int>(type), count});
    return *this;
}

LevelBuilder& LevelBuilder::Baskets(int usable, int forSale) {
    baskets_ = usable;
    forSale_ = forSale;
    return *this;
}

LevelBuilder& LevelBuilder::Neighbours(int typePercent, int valuePercent) {
    typePercent_ = typePercent;
    valuePercent_ = valuePercent;
    return *this;
}

LevelBuilder& LevelBuilder::Dummy(float weight) {
    dummy_ = weight;
    return *this;
}

LevelBuilder& LevelBuilder::Seed(int seed) {
    seed_ = seed;
    return *this;
}

std::shared_ptr<game::WrapperLevelData> LevelBuilder::Build() const {
    auto level = std::make_shared<game::WrapperLevelData>();
    const int rows = static_cast<int>(rows_.size());
    // The top row sets the width that every other row must match. With no rows the width is 0 and
    // the loops below do nothing.
    const int columns = rows > 0 ? static_cast<int>(Split(rows_.front()).size()) : 0;
    level->RowCount = rows;
    level->ColumnCount = columns;
    level->MoveCount = moves_;
    level->NeighbourTypePossibility = typePercent_;
    level->NeighbourValuePossibility = valuePercent_;
    level->DummyTypePossibility = dummy_;
    level->BasketCount = baskets_;
    level->BasketSellCount = forSale_;
    level->SeedID = seed_;

    std::vector<game::GridData> cells;
    std::vector<int> kinds;
    for (int r = 0; r < rows; ++r) {
        // The text is top row first but row 0 is the bottom, so the index is flipped: with 10
        // rows, r = 0 reads rows_[9] and r = 9 reads rows_[0].
        const std::vector<std::string> row = Split(rows_[static_cast<std::size_t>(rows - 1 - r)]);
        if (static_cast<int>(row.size()) != columns) {
            throw std::invalid_argument("LevelBuilder: rows of different lengths");
        }
        for (int c = 0; c < columns; ++c) {
            const auto [type, value] = Cell(row[static_cast<std::size_t>(c)]);
            // Cells are stored row by row from the bottom, so (r, c) ends up at index r * columns
            // + c.
            cells.push_back({type, value, std::vector<int>{r, c}});
            // Only types 0 to 99 count as kinds, each listed once; other cells stay on the board
            // but never reach the list of usable types.
            if (type >= 0 && type < 100 &&
                std::find(kinds.begin(), kinds.end(), type) == kinds.end()) {
                kinds.push_back(type);
            }
        }
    }
    // Sorting makes the default list independent of where the kinds lie on the board.
    std::sort(kinds.begin(), kinds.end());
    level->GridDatas = std::move(cells);

    std::vector<game::BlockData> blocks;
    for (const auto& [code, at] : blockers_) {
        game::BlockData b;
        b.BlockerType = code;
        std::vector<game::GridPositions> positions;
        for (const auto& [r, c] : at) {
            positions.push_back({std::vector<int>{r, c}});
        }
        b.GridPositions = std::move(positions);
        blocks.push_back(std::move(b));
    }
    level->BlockDatas = std::move(blocks);
    level->UseableTypes =
        !usable_.empty() ? usable_ : (kinds.empty() ? std::vector<int>{0} : kinds);
    level->DummyValueList = grades_;
    level->GoalFruits = goalFruits_;
    level->GoalBlockers = goalBlockers_;
    return level;
}

// ordered_json keeps the keys in the order they were inserted, and the text is indented by two
// spaces.
std::string LevelBuilder::Json() const {
    nlohmann::ordered_json j = *Build();
    return j.dump(2);
}

}  // namespace testsupport
