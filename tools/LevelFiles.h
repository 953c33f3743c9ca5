#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

// A folder that should hold level files and holds none, or a data folder without its level
// folder; the message names the folder.
class LevelFilesError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The level files a command works on.
class LevelFiles {
  public:
    struct File {
        std::string path;
        std::string name;           // the base name, which messages give
        std::optional<int> number;  // the level the game reads it for
    };

    // A FILE as it is (also one that does not exist: reading it then says so), a DIR's .json
    // files in name order; without any, the .json files of the data folder's LevelDatas/.
    // Throws LevelFilesError for a DIR or level folder without .json files, or a data folder
    // without LevelDatas/.
    static std::vector<File> Collect(const std::vector<std::string>& names,
                                     const std::string& dataFolder);

    // The level a file's name stands for, as the game names its files: "LevelData_0007.json"
    // is level 7. None for any other name.
    static std::optional<int> LevelNumber(const std::string& fileName);
};

}  // namespace tools
