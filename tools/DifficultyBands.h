#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/PlayTable.h"

namespace tools {

// How often the casual bot should win each level, by level number (both ends count):
// 1-5 at least 92 %; 6-11 80 to 92 %; 12-15 75 to 85 %; 16-28 60 to 80 %; 29-50 45 to 70 %.
// Before level 12 no run may be lost because no group merges.
class DifficultyBands {
  public:
    struct Band {
        int firstLevel;
        int lastLevel;
        int lowest;   // percent
        int highest;  // percent
        bool noMergeLosses;
    };

    static std::optional<Band> For(int level);

    // What keeps a level's row out of its band, one line each, naming the level; a row
    // without a level number, or a level without a band, cannot be in one.
    static std::vector<std::string> Check(const PlayTable::Row& row);
};

}  // namespace tools
