#include "game/board/CellGridIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "game/board/CellItemModel.h"

namespace game {

namespace {

// Addresses beyond this are not boxed, so the box arithmetic stays in range.
constexpr float kLargestBoxed = 1 << 24;

// The address component as a whole number the box can hold, or none.
std::optional<int> Whole(float v) {
    if (!(std::fabs(v) <= kLargestBoxed) || std::trunc(v) != v) {
        return std::nullopt;
    }
    return static_cast<int>(v);
}

}  // namespace

void CellGridIndex::Rebuild(const Cells& cells) {
    grid_.clear();
    others_.clear();
    rows_ = 0;
    columns_ = 0;

    bool any = false;
    int minRow = 0;
    int maxRow = 0;
    int minColumn = 0;
    int maxColumn = 0;
    for (const auto& cell : cells) {
        const auto r = Whole(cell->GridAddress.x);
        const auto c = Whole(cell->GridAddress.y);
        if (!r || !c) {
            continue;
        }
        minRow = any ? std::min(minRow, *r) : *r;
        maxRow = any ? std::max(maxRow, *r) : *r;
        minColumn = any ? std::min(minColumn, *c) : *c;
        maxColumn = any ? std::max(maxColumn, *c) : *c;
        any = true;
    }
    // A box much larger than the list (a stray address far off the board) is not worth its
    // memory: then every cell is found by comparison.
    const std::int64_t area = (static_cast<std::int64_t>(maxRow) - minRow + 1) *
                              (static_cast<std::int64_t>(maxColumn) - minColumn + 1);
    if (any && area <= 4 * static_cast<std::int64_t>(cells.size()) + 64) {
        firstRow_ = minRow;
        firstColumn_ = minColumn;
        rows_ = maxRow - minRow + 1;
        columns_ = maxColumn - minColumn + 1;
        grid_.resize(static_cast<std::size_t>(area));
    }

    for (const auto& cell : cells) {
        const auto r = Whole(cell->GridAddress.x);
        const auto c = Whole(cell->GridAddress.y);
        if (rows_ > 0 && r && c) {
            auto& slot =
                grid_[static_cast<std::size_t>((*r - firstRow_) * columns_ + (*c - firstColumn_))];
            if (!slot) {
                slot = cell;  // the first of the list with this address answers
            }
        } else {
            others_.push_back(cell);
        }
    }
}

std::shared_ptr<CellItemModel> CellGridIndex::At(float row, float column) const {
    if (rows_ > 0 && row >= static_cast<float>(firstRow_) &&
        row < static_cast<float>(firstRow_ + rows_) && column >= static_cast<float>(firstColumn_) &&
        column < static_cast<float>(firstColumn_ + columns_)) {
        const int r = static_cast<int>(row);
        const int c = static_cast<int>(column);
        if (static_cast<float>(r) == row && static_cast<float>(c) == column) {
            return grid_[static_cast<std::size_t>((r - firstRow_) * columns_ + (c - firstColumn_))];
        }
    }
    // Outside the box, or not a whole number: only an unboxed cell can have the address.
    const engine::Vector2 at{row, column};
    for (const auto& cell : others_) {
        if (cell->GridAddress == at) {
            return cell;
        }
    }
    return nullptr;
}

}  // namespace game
