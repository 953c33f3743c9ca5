/*
 * Checks reading, parsing and saving of JSON files against real files in a temporary folder.
 * Record supplies the JSON conversions that Load and Save rely on, and Put writes the input text
 * and returns its path. The fixture empties the folder before and after each test, so no test sees
 * files left by another.
 */
#include "framework/io/FileSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;
using qv::drux::framework::FileReadError;
using qv::drux::framework::FileSystem;

struct Record {
    int MoveCount = 0;
    std::string Name = "unset";
};

// ordered_json keeps insertion order, so writing MoveCount before Name fixes the text that the
// save test compares.
void to_json(nlohmann::ordered_json& j, const Record& r) {
    j["MoveCount"] = r.MoveCount;
    j["Name"] = r.Name;
}

// An absent key leaves the member's initializer in place, so "{}" gives 0 and "unset" instead of
// throwing.
void from_json(const nlohmann::ordered_json& j, Record& r) {
    if (j.contains("MoveCount")) {
        j.at("MoveCount").get_to(r.MoveCount);
    }
    if (j.contains("Name")) {
        j.at("Name").get_to(r.Name);
    }
}

class FileSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("orchard-fs-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Put(const std::string& name, const std::string& text) {
        const std::string p = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the caller gets the path.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    fs::path dir;
};

TEST_F(FileSystemTest, EmptyTextLoadsAsNoObjectAndAnEmptyObjectAsDefaults) {
    EXPECT_EQ(FileSystem::Load<Record>(Put("empty.json", "")), nullptr);
    auto r = FileSystem::Load<Record>(Put("object.json", "{}"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->MoveCount, 0);
    EXPECT_EQ(r->Name, "unset");
    EXPECT_THROW(FileSystem::Load<Record>(Put("bad.json", "{\"MoveCount\": ")),
                 nlohmann::json::exception);
    EXPECT_THROW(FileSystem::Load<Record>((dir / "missing.json").string()), FileReadError);
}

TEST_F(FileSystemTest, PathsWithASchemeAreReadOnlyWhenTheyAreLocalFiles) {
    const std::string p = Put("level.json", "{\"MoveCount\": 12}");
    EXPECT_EQ(FileSystem::ReadAllText(p), "{\"MoveCount\": 12}");
    EXPECT_EQ(FileSystem::ReadAllText("file://" + p), "{\"MoveCount\": 12}");
    // The second URL ends in the path of a file that exists, so its rejection comes from the
    // scheme and not from a missing file.
    for (const std::string& url :
         {std::string("http://example.invalid/level.json"), std::string("jar:///") + p}) {
        try {
            FileSystem::ReadAllText(url);
            ADD_FAILURE() << "read " << url;
        } catch (const FileReadError& e) {
            EXPECT_NE(std::string(e.what()).find(url), std::string::npos) << e.what();
        }
    }
}

TEST_F(FileSystemTest, SaveMakesTheFolderAndReplacesTheFileKeepingTheKeyOrder) {
    const std::string p = (dir / "new" / "folder" / "record.json").string();
    FileSystem::Save(p, Record{7, "seven"});
    // Saving twice to one path shows that the old text is replaced, not appended to.
    FileSystem::Save(p, Record{8, "eight"});
    std::ifstream in(p, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{\"MoveCount\":8,\"Name\":\"eight\"}");
    EXPECT_EQ(FileSystem::Load<Record>(p)->Name, "eight");
}

}  // namespace
