/*
 * Stores integer settings in a folder of the test's own and checks what a new settings object
 * makes of the file it finds there. The file is read on construction and written by Flush or the
 * destructor, so most tests write a file first, build the object, and then look at values, at
 * messages gathered in `said` and at files left beside it. A file with one bad value is set aside
 * as a whole, and reads fall back to the caller's defaults.
 */
#include "engine/io/FileSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

class FileSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep tests that run side by side out of one another's files.
        dir = fs::temp_directory_path() /
              ("orchard-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "settings.json").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    void Write(const std::string& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a settings object reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    engine::FileSettings::Report Collect() {
        // Holds `this`, so the settings object must not call it after the fixture is gone.
        return [this](const std::string& m) {
            said.push_back(m);
        };
    }

    fs::path dir;
    std::string file;
    std::vector<std::string> said;
};

TEST_F(FileSettingsTest, ValuesSurviveARestart) {
    {
        // The inner scope ends this object before `again` opens the file; its destructor has to
        // have written by then.
        engine::FileSettings s(dir.string(), Collect());
        EXPECT_EQ(s.GetInt("Level"), 0);
        EXPECT_EQ(s.GetInt("CoinCount", 500), 500);
        // Reading with a default does not create the key.
        EXPECT_FALSE(s.HasKey("Level"));
        s.SetInt("Level", 7);
        s.SetInt("CoinCount", -25);
        EXPECT_TRUE(s.Dirty());
        EXPECT_TRUE(s.Flush());
        EXPECT_FALSE(s.Dirty());
        s.SetInt("Tutorial", 101);  // left for the destructor's flush
    }
    engine::FileSettings again(dir.string(), Collect());
    EXPECT_EQ(again.GetInt("Level"), 7);
    EXPECT_EQ(again.GetInt("CoinCount"), -25);
    EXPECT_EQ(again.GetInt("Tutorial"), 101);
    EXPECT_TRUE(said.empty());
    EXPECT_FALSE(fs::exists(engine::AtomicFile::TemporaryPath(file)));
}

TEST_F(FileSettingsTest, AHalfWrittenTemporaryFileBesideAGoodFileIsIgnored) {
    Write(file, "{\"Level\": 4, \"CoinCount\": 320}\n");
    // Cut off inside a key and with another level, so a read of the wrong file would show as 5 or
    // as a message.
    Write(engine::AtomicFile::TemporaryPath(file), "{\"Level\": 5, \"Coin");
    engine::FileSettings s(dir.string(), Collect());
    EXPECT_EQ(s.GetInt("Level"), 4);
    EXPECT_EQ(s.GetInt("CoinCount"), 320);
    EXPECT_TRUE(said.empty());
    s.SetInt("Level", 5);
    // The leftover temporary file must not block the next write.
    ASSERT_TRUE(s.Flush());
    EXPECT_NE(Read(file).find("\"Level\": 5"), std::string::npos);
}

TEST_F(FileSettingsTest, ADamagedFileIsKeptAsideAndTheGameStartsFromTheDefaults) {
    struct Case {
        std::string text;
        std::string reason;
    };
    for (const Case& c :
         {Case{"{\"Level\": 4,", "not valid JSON"}, Case{"[1, 2]", "does not hold a JSON object"},
          Case{"{\"Level\": \"four\"}", "\"Level\" is not a whole number"},
          Case{"{\"Level\": 99999999999}", "\"Level\" is not a whole number"}}) {
        // An empty folder each round leaves the name settings.json.bad free; otherwise the copy
        // would get a numbered name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        said.clear();
        Write(file, c.text);
        engine::FileSettings s(dir.string(), Collect());
        EXPECT_TRUE(s.Recovered());
        EXPECT_FALSE(s.HasKey("Level"));
        ASSERT_EQ(said.size(), 1u) << c.text;
        EXPECT_NE(said[0].find(c.reason), std::string::npos) << said[0];
        EXPECT_NE(said[0].find("settings.json.bad"), std::string::npos) << said[0];
        EXPECT_EQ(Read(file + ".bad"), c.text) << "the player's file is kept as it was";
    }
    // A second damaged file does not replace the first one kept aside.
    Write(file, "garbage");
    engine::FileSettings s(dir.string(), Collect());
    EXPECT_EQ(Read(file + ".bad.2"), "garbage");
}

TEST_F(FileSettingsTest, AStoredValueThatIsNotA32BitIntegerIsDamage) {
    struct Case {
        const char* what;
        std::string value;
    };
    // The first two are 2^64 - 1 and 2^64 - 2^31: cut to 32 bits they become -1 and -2147483648,
    // both in range, so the check has to come before the narrowing.
    const Case cases[] = {
        {"too large, read as -1 when wrapped", "18446744073709551615"},
        {"too large, read as the int minimum when wrapped", "18446744071562067968"},
        {"one past the int maximum", "2147483648"},
        {"one below the int minimum", "-2147483649"},
        {"too small for any integer type", "-99999999999999999999"},
        {"a float", "12.5"},
        {"a float with a whole value", "3.0"},
        {"a string", "\"250\""},
        {"a boolean", "true"},
        {"null", "null"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        said.clear();
        // Level is valid here, so getting the default 1 for it below shows that one bad value
        // costs the whole file.
        const std::string text = "{\"Level\": 4, \"CoinCount\": " + c.value + "}\n";
        Write(file, text);
        engine::FileSettings s(dir.string(), Collect());
        EXPECT_TRUE(s.Recovered()) << c.what;
        EXPECT_EQ(s.GetInt("CoinCount", 500), 500) << c.what;
        EXPECT_EQ(s.GetInt("Level", 1), 1) << c.what << ": nothing of a damaged file is used";
        ASSERT_EQ(said.size(), 1u) << c.what;
        EXPECT_NE(said[0].find("\"CoinCount\" is not a whole number from -2147483648 to "
                               "2147483647"),
                  std::string::npos)
            << said[0];
        EXPECT_NE(said[0].find("settings.json.bad"), std::string::npos) << said[0];
        EXPECT_EQ(Read(file + ".bad"), text) << c.what;
    }
}

TEST_F(FileSettingsTest, TheEndsOfTheIntRangeAreSettings) {
    Write(file, "{\"CoinCount\": 2147483647, \"Level\": -2147483648, \"Tutorial\": 0}");
    engine::FileSettings s(dir.string(), Collect());
    EXPECT_EQ(s.GetInt("CoinCount"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, which would make the
    // literal a wider type.
    EXPECT_EQ(s.GetInt("Level"), -2147483647 - 1);
    // A default of 5 tells a stored 0 from a missing key.
    EXPECT_EQ(s.GetInt("Tutorial", 5), 0);
    EXPECT_FALSE(s.Recovered());
    EXPECT_TRUE(said.empty());
}

}  // namespace
