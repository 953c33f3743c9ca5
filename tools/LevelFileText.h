#pragma once

#include <string>

#include "game/state/WrapperLevelData.h"

namespace tools {

// A level record as the text of its level file: the keys in field order, one to a line, and
// one line for each cell of GridDatas and each blocker of BlockDatas, so that a change to a
// level shows as a change to the lines it touches.
class LevelFileText {
  public:
    static std::string Write(const game::WrapperLevelData& level);
};

}  // namespace tools
