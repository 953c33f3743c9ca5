/*
 * Judges one level's row of bot results against a fixed table of win-rate bands. Check finds the
 * band through For, then tests the win rate and the losses by no merge separately, so one row can
 * yield two messages; an empty result means the row fits.
 */
#include "tools/DifficultyBands.h"

#include <cstdint>

namespace tools {

namespace {

// In ascending level order, without gaps from 1 to 50: For returns the first match, and
// FirstNoMergeLevel relies on the order to arrive at level 12.
constexpr DifficultyBands::Band kBands[] = {
    {1, 5, 92, 100, false}, {6, 11, 80, 92, false}, {12, 15, 75, 85, true},
    {16, 28, 60, 80, true}, {29, 50, 45, 70, true},
};

std::string Range(const DifficultyBands::Band& band) {
    if (band.highest >= 100) {
        return "at least " + std::to_string(band.lowest) + " %";
    }
    return std::to_string(band.lowest) + " to " + std::to_string(band.highest) + " %";
}

// The first level that may be lost because no group merges.
int FirstNoMergeLevel() {
    for (const DifficultyBands::Band& band : kBands) {
        if (band.noMergeLosses) {
            return band.firstLevel;
        }
    }
    return 0;
}

}  // namespace

std::optional<DifficultyBands::Band> DifficultyBands::For(int level) {
    for (const Band& band : kBands) {
        if (level >= band.firstLevel && level <= band.lastLevel) {
            return band;
        }
    }
    return std::nullopt;
}

std::vector<std::string> DifficultyBands::Check(const PlayTable::Row& row) {
    if (!row.number) {
        return {row.level + ": no band: the file name gives no level number"};
    }
    const auto band = For(*row.number);
    const std::string level = "level " + std::to_string(*row.number);
    if (!band) {
        return {level + ": no band for this level"};
    }
    std::vector<std::string> out;
    // In whole runs: wins / runs within [lowest, highest] percent.
    const std::int64_t wins100 = static_cast<std::int64_t>(row.wins) * 100;
    // Cross-multiplied so that no rounding decides a border case: for 37 runs in the 80 to 92
    // band, 30 wins give 3000 against 2960 and pass, 29 give 2900 and fail. The 64-bit type keeps
    // the products from overflowing.
    if (wins100 < static_cast<std::int64_t>(band->lowest) * row.runs ||
        wins100 > static_cast<std::int64_t>(band->highest) * row.runs) {
        out.push_back(level + ": casual wins " + row.WinRate() + " of " + std::to_string(row.runs) +
                      " runs; its band is " + Range(*band));
    }
    if (!band->noMergeLosses && row.noMerge > 0) {
        out.push_back(level + ": " + std::to_string(row.noMerge) + " of " +
                      std::to_string(row.runs) + " runs lost by no merge; no level before " +
                      std::to_string(FirstNoMergeLevel()) + " may lose that way");
    }
    return out;
}

}  // namespace tools
