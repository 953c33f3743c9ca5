/*
 * Checks how the command line is parsed and how the home and data folders are chosen. The fixture
 * makes a real temporary folder and file for each test, because the options are checked against
 * the disk, and removes them afterwards. Bad input must end in a UsageError whose text names the
 * problem. The folder test hands AppPaths::Resolve a made-up environment, so the variables of the
 * machine running it play no part.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppPaths.h"

namespace {

using app::CommandLine;
using app::UsageError;

namespace fs = std::filesystem;

class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("orchard-cli-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        script = (dir / "taps.txt").string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test uses the file.
        std::ofstream(script) << "0.5 270 480\n";
        notAFolder = script;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    std::string script;
    std::string notAFolder;
};

TEST_F(CommandLineTest, EveryOptionIsParsed) {
    const std::string d = dir.string();
    // Mixes both ways of giving a value: --seconds=2.5 in one argument, --frames 60 in two.
    const app::Options o = CommandLine::Parse({"--headless", "--frames", "60", "--seconds=2.5",
                                               "--screenshot", d + "/shot.png", "--script", script,
                                               "--home", d + "/home", "--data", d});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 60);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.screenshot, d + "/shot.png");
    EXPECT_EQ(o.script, script);
    EXPECT_EQ(o.home, d + "/home");
    EXPECT_EQ(o.data, d);
    EXPECT_FALSE(CommandLine::Parse({}).headless);
}

TEST_F(CommandLineTest, ABadOptionOrValueIsNamedInOneLine) {
    const std::string d = dir.string();
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    // Each case gives the arguments and a fragment the message must contain. The 20-digit frame
    // count is all digits but does not fit in 64 bits, so it tests the range and not the syntax.
    const std::vector<Case> cases = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"levels"}, "unexpected argument 'levels'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--frames", "0"}, "got '0'"},
        {{"--frames", "-3"}, "got '-3'"},
        {{"--frames", "99999999999999999999"}, "--frames"},
        {{"--seconds", "0"}, "--seconds needs a number of seconds above 0"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "1s"}, "got '1s'"},
        {{"--data", d + "/missing"}, "--data needs an existing folder"},
        {{"--data", notAFolder}, "--data needs an existing folder"},
        {{"--home", notAFolder}, "--home needs a folder"},
        {{"--script", d + "/none.txt"}, "--script needs an existing file"},
        {{"--screenshot", d + "/no/such/folder/shot.png"},
         "--screenshot needs a path in an existing folder"},
        {{"--screenshot", d}, "--screenshot needs a file path"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--frames", "1", "--frames", "2"}, "--frames is given twice"},
        {{"--headless", "--headless"}, "--headless is given twice"},
    };
    for (const Case& c : cases) {
        try {
            CommandLine::Parse(c.args);
            // Reached only when Parse throws nothing. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.args.front();
        } catch (const UsageError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.named), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << "one line: " << what;
        }
    }
}

TEST_F(CommandLineTest, FoldersComeFromTheOptionsThenTheEnvironmentThenTheDefaults) {
    const std::string d = dir.string();
    auto env = [&](std::initializer_list<std::pair<const char*, std::string>> vars) {
        // The returned lambda owns a copy of the pairs, since an initializer list does not own its
        // elements.
        std::vector<std::pair<std::string, std::string>> v(vars.begin(), vars.end());
        return [v](const char* name) -> std::optional<std::string> {
            for (const auto& [k, val] : v) {
                // k is a std::string, so this compares the text and not the pointers.
                if (k == name) {
                    return val;
                }
            }
            return std::nullopt;
        };
    };
    app::Options o;
    auto p = app::AppPaths::Resolve(o, env({{"HOME", "/home/ann"}}), "/src/data");
    EXPECT_EQ(p.home, "/home/ann/.local/share/orchard");
    EXPECT_EQ(p.data, "/src/data");
    // XDG_DATA_HOME wins over HOME and stands in for the whole ~/.local/share part; only "orchard"
    // is appended.
    p = app::AppPaths::Resolve(o, env({{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/xdg"}}), "");
    EXPECT_EQ(p.home, "/xdg/orchard");
    // ORCHARD_HOME is taken as it is, with no "orchard" appended.
    p = app::AppPaths::Resolve(o, env({{"ORCHARD_HOME", d}, {"ORCHARD_DATA", d}}), "");
    EXPECT_EQ(p.home, d);
    EXPECT_EQ(p.data, d);
    // The variables stay set below, so these values can only come out if the options win over
    // them.
    o.home = "/opt/h";
    o.data = "/opt/d";
    p = app::AppPaths::Resolve(o, env({{"ORCHARD_HOME", d}, {"ORCHARD_DATA", d}}), "");
    EXPECT_EQ(p.home, "/opt/h");
    EXPECT_EQ(p.data, "/opt/d");
    EXPECT_THROW(app::AppPaths::Resolve({}, env({{"ORCHARD_DATA", d + "/missing"}}), ""),
                 UsageError);
}

}  // namespace
