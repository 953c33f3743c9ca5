/*
 * Turns the names given, or the data folder when there are none, into a list of level files with
 * the number each name stands for. Collect expands folders through JsonFiles and passes other
 * names to Named, which asks LevelNumber; nothing here opens a level file.
 */
#include "tools/LevelFiles.h"

#include <algorithm>
#include <filesystem>

#include "game/state/GameModel.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

LevelFiles::File Named(const fs::path& path) {
    // A path that ends in a separator has an empty filename, so the whole path stands in for it in
    // messages.
    const std::string name = path.filename().string();
    return {path.string(), name.empty() ? path.string() : name, LevelFiles::LevelNumber(name)};
}

// The .json files of a folder, in name order.
std::vector<LevelFiles::File> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> paths;
    std::error_code ec;
    // A folder that cannot be opened gives an empty range here and ends in the error below.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json" && !entry.is_directory(ec)) {
            paths.push_back(entry.path());
        }
    }
    if (paths.empty()) {
        throw LevelFilesError("no level files (*.json) in " + folder.string());
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    std::vector<LevelFiles::File> files;
    for (const fs::path& p : paths) {
        files.push_back(Named(p));
    }
    return files;
}

}  // namespace

std::vector<LevelFiles::File> LevelFiles::Collect(const std::vector<std::string>& names,
                                                  const std::string& dataFolder) {
    std::error_code ec;
    if (names.empty()) {
        const fs::path folder =
            fs::path(dataFolder) / fs::path(game::GameModel::LevelFileName(1)).parent_path();
        // Tested before the level folder, so that the message names the outer folder when that is
        // the one missing.
        if (!fs::is_directory(dataFolder, ec)) {
            throw LevelFilesError("the data folder " + dataFolder + " does not exist");
        }
        if (!fs::is_directory(folder, ec)) {
            throw LevelFilesError("the data folder " + dataFolder + " has no level folder " +
                                  folder.filename().string() + "/");
        }
        return JsonFiles(folder);
    }
    std::vector<File> files;
    for (const std::string& name : names) {
        if (fs::is_directory(name, ec)) {
            const std::vector<File> inFolder = JsonFiles(name);
            files.insert(files.end(), inFolder.begin(), inFolder.end());
        } else {
            files.push_back(Named(name));
        }
    }
    return files;
}

std::optional<int> LevelFiles::LevelNumber(const std::string& fileName) {
    const fs::path path(fileName);
    if (path.extension() != ".json") {
        return std::nullopt;
    }
    const std::string stem = path.stem().string();
    // For "LevelData_0007" the last non-digit is at 9, so the digits start at 10. A stem of digits
    // alone gives npos, and adding 1 wraps it to 0.
    const std::size_t digitsAt = stem.find_last_not_of("0123456789") + 1;
    const std::string digits = stem.substr(digitsAt);
    // At most nine digits keep the value within int, so stoi cannot throw.
    if (digits.empty() || digits.size() > 9) {
        return std::nullopt;
    }
    const int number = std::stoi(digits);
    // Only the name the game itself reads for that number.
    if (number < 1 ||
        fs::path(game::GameModel::LevelFileName(number)).filename().string() + ".json" !=
            fileName) {
        return std::nullopt;
    }
    return number;
}

}  // namespace tools
