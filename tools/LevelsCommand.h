#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "tools/Bot.h"
#include "tools/LevelFiles.h"

namespace tools {

// The `orchard-levels` command: `validate` checks level files against the game's rules and our
// content rules, `play` plays each level with a bot and prints how it went, `make` writes the
// level files from their sources (LevelSource) or, with --check, tells which ones differ.
class LevelsCommand {
  public:
    struct Options {
        enum class Command { Validate, Play, Make };
        Command command = Command::Validate;
        bool help = false;
        int runs = 100;
        int seed = 1;
        Bot::Kind bot = Bot::Kind::Casual;
        bool bands = false;
        bool markdown = false;
        bool check = false;
        std::optional<std::string> data;
        std::vector<std::string> names;  // files and folders (sources for make)
    };

    // Throws app::UsageError naming the first bad argument (arguments without the program's
    // name).
    static Options Parse(const std::vector<std::string>& args);
    static const char* Usage();

    // Runs the command and returns its exit status: 0 when every file holds to the rules (and
    // every level lies in its band, and every level file matches its source), 1 when not or
    // when a file or folder cannot be read, 2 for bad usage (named on `err`, with the usage).
    // `validate` writes its broken rules to `out`, `play` its table, `make` the files it wrote
    // or found different; other messages go to `err`, and so does a progress line while `play`
    // runs when `progress` is set. Without files, and for `make` always, the data folder is
    // --data, else ORCHARD_DATA from `env`, else `sourceData`.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const app::AppPaths::Env& env, const std::string& sourceData, bool progress);

  private:
    static int Validate(const std::vector<LevelFiles::File>& files, std::ostream& out);
    static int Play(const Options& options, const std::vector<LevelFiles::File>& files,
                    std::ostream& out, std::ostream& err, bool progress);
    static int Make(const Options& options, const std::string& dataFolder, std::ostream& out,
                    std::ostream& err);
};

}  // namespace tools
