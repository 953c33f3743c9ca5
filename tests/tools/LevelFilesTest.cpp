/*
 * Checks how level files are recognised and gathered. LevelNumber is tested on names alone, while
 * Collect runs on a real temporary folder with wanted and unwanted entries, together with a path
 * that is named directly.
 */
#include "tools/LevelFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tools::LevelFiles;

TEST(LevelFilesTest, AFileNamesTheLevelTheGameReadsItFor) {
    // The number is padded to four digits and no further: 0050 and 12345 count, but 007 is too
    // short and 00007 too long. Zero is no level.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"LevelData_0001.json", 1},
        {"LevelData_0050.json", 50},
        {"LevelData_12345.json", 12345},
        {"LevelData_007.json", std::nullopt},
        {"LevelData_00007.json", std::nullopt},
        {"LevelData_0000.json", std::nullopt},
        {"LevelData_0007.txt", std::nullopt},
        {"Level_0007.json", std::nullopt},
        {"LevelData_.json", std::nullopt},
        {"easy.json", std::nullopt},
    };
    for (const auto& [name, number] : cases) {
        EXPECT_EQ(LevelFiles::LevelNumber(name), number) << name;
    }
}

TEST(LevelFilesTest, FilesComeInTheOrderGivenAndAFoldersJsonFilesByName) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const fs::path dir =
        fs::temp_directory_path() / ("orchard-level-files-" + std::to_string(::getpid()));
    fs::create_directories(dir / "more.json");  // a folder, not a level file
    for (const char* name : {"LevelData_0010.json", "LevelData_0002.json", "notes.txt"}) {
        std::ofstream(dir / name) << "{}";
    }
    // Nothing here creates the first path, and it is still listed, so a file named directly is not
    // looked up at this stage.
    const auto files = LevelFiles::Collect({"b/LevelData_0003.json", dir.string()}, "");
    std::vector<std::string> names;
    for (const auto& f : files) {
        names.push_back(f.name + ":" + (f.number ? std::to_string(*f.number) : "-"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"LevelData_0003.json:3", "LevelData_0002.json:2",
                                               "LevelData_0010.json:10"}));
    EXPECT_EQ(files[1].path, (dir / "LevelData_0002.json").string());
    fs::remove_all(dir);
}

}  // namespace
