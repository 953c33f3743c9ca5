#pragma once

#include <stdexcept>
#include <string>

namespace game {

// Level-file JSON of the wrong shape: a value of the wrong type, a number out of range, an
// entry that is not an object. Path() names the value ("GridDatas[3].CellType"; empty for the
// whole document), Detail() what is wrong with it; what() joins the two.
class LevelFormatError : public std::runtime_error {
  public:
    LevelFormatError(std::string path, std::string detail);

    const std::string& Path() const { return path_; }
    const std::string& Detail() const { return detail_; }

    // The same error seen one level up: `outer` ("GridDatas[3]") goes in front of the path.
    LevelFormatError Within(const std::string& outer) const;

  private:
    std::string path_;
    std::string detail_;
};

}  // namespace game
