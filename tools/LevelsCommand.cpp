#include "tools/LevelsCommand.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/ArgumentReader.h"
#include "app/CommandLine.h"
#include "framework/io/FileSystem.h"
#include "game/state/LevelValidator.h"
#include "tools/ContentRules.h"
#include "tools/DifficultyBands.h"
#include "tools/PlayTable.h"
#include "tools/Playout.h"

namespace tools {

namespace {

using app::UsageError;

constexpr long long kMostRuns = 1'000'000;

long long ParseInteger(const std::string& option, const std::string& value, long long lowest,
                       long long highest, const std::string& what) {
    const std::string error = option + " needs " + what + ", got '" + value + "'";
    const std::size_t digits = !value.empty() && value[0] == '-' ? 1 : 0;
    if (value.size() == digits ||
        value.find_first_not_of("0123456789", digits) != std::string::npos) {
        throw UsageError(error);
    }
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(value.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || n < lowest || n > highest) {
        throw UsageError(error);
    }
    return n;
}

// Run i of a level plays with seed + i, wrapping around at the ends of int.
int RunSeed(int seed, int run) {
    return static_cast<int>(static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(run));
}

}  // namespace

const char* LevelsCommand::Usage() {
    return "usage: orchard-levels validate [--data DIR] [FILE|DIR...]\n"
           "       orchard-levels play [--runs N] [--seed S] [--bot greedy|casual] [--bands]\n"
           "                           [--markdown] [--data DIR] [FILE|DIR...]\n"
           "  validate       check each level file against the game's rules and ours; prints\n"
           "                 one line per broken rule\n"
           "  play           play each level with a bot and print a table of how it went\n"
           "  --runs N       plays per level (default 100)\n"
           "  --seed S       seed of the bot: run i plays with S + i (default 1)\n"
           "  --bot NAME     greedy or casual (default casual)\n"
           "  --bands        fail when a level's win rate lies outside its difficulty band\n"
           "  --markdown     write the table as Markdown\n"
           "  --data DIR     the data folder whose LevelDatas/ is read without FILE or DIR\n"
           "                 (default ORCHARD_DATA, else the source tree's data/)\n"
           "A DIR stands for its .json files.\n";
}

LevelsCommand::Options LevelsCommand::Parse(const std::vector<std::string>& args) {
    Options o;
    if (args.empty()) {
        throw UsageError("a command is needed: validate or play");
    }
    if (args[0] == "-h" || args[0] == "--help") {
        o.help = true;
        return o;
    }
    if (args[0] == "validate") {
        o.command = Options::Command::Validate;
    } else if (args[0] == "play") {
        o.command = Options::Command::Play;
    } else {
        throw UsageError("unknown command '" + args[0] + "'; the commands are validate and play");
    }
    const bool play = o.command == Options::Command::Play;
    bool runsSeen = false;
    bool seedSeen = false;
    bool botSeen = false;
    bool onlyNames = false;
    app::ArgumentReader reader(args, 1);
    while (reader.Next()) {
        const std::string option = reader.Name();
        if (onlyNames || option.rfind("-", 0) != 0 || option == "-") {
            o.names.push_back(option);
            continue;
        }
        if (option == "--") {
            onlyNames = true;
            continue;
        }
        auto flag = [&](bool& slot) {
            reader.NoValue();
            if (slot) {
                throw UsageError(option + " is given twice");
            }
            slot = true;
        };
        auto once = [&](bool& seen) {
            if (seen) {
                throw UsageError(option + " is given twice");
            }
            seen = true;
        };
        if (option == "-h" || option == "--help") {
            flag(o.help);
        } else if (option == "--data") {
            if (o.data) {
                throw UsageError("--data is given twice");
            }
            const std::string folder = reader.Value();
            std::error_code ec;
            if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
                throw UsageError("--data needs an existing folder, got '" + folder + "'");
            }
            o.data = folder;
        } else if (play && option == "--runs") {
            once(runsSeen);
            o.runs = static_cast<int>(
                ParseInteger(option, reader.Value(), 1, kMostRuns,
                             "a whole number of runs from 1 to " + std::to_string(kMostRuns)));
        } else if (play && option == "--seed") {
            once(seedSeen);
            o.seed = static_cast<int>(ParseInteger(option, reader.Value(), INT32_MIN, INT32_MAX,
                                                   "a whole number (a 32-bit seed)"));
        } else if (play && option == "--bot") {
            once(botSeen);
            const std::string name = reader.Value();
            const auto kind = Bot::Named(name);
            if (!kind) {
                throw UsageError("--bot needs greedy or casual, got '" + name + "'");
            }
            o.bot = *kind;
        } else if (play && option == "--bands") {
            flag(o.bands);
        } else if (play && option == "--markdown") {
            flag(o.markdown);
        } else {
            throw UsageError("unknown option '" + option + "' for " + args[0]);
        }
    }
    if (o.bands && o.bot != Bot::Kind::Casual) {
        throw UsageError("--bands measures the casual bot; it cannot go with --bot " +
                         std::string(Bot::Name(o.bot)));
    }
    return o;
}

int LevelsCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       const app::AppPaths::Env& env, const std::string& sourceData,
                       bool progress) {
    Options options;
    std::string dataFolder;
    try {
        options = Parse(args);
        if (options.help) {
            out << Usage();
            return 0;
        }
        if (options.names.empty()) {
            dataFolder = app::AppPaths::ResolveData(options.data, env, sourceData);
        }
    } catch (const UsageError& e) {
        err << "orchard-levels: " << e.what() << "\n" << Usage();
        return 2;
    }
    std::vector<LevelFiles::File> files;
    try {
        files = LevelFiles::Collect(options.names, dataFolder);
    } catch (const LevelFilesError& e) {
        err << "orchard-levels: " << e.what() << "\n";
        return 1;
    }
    if (options.command == Options::Command::Validate) {
        return Validate(files, out);
    }
    return Play(options, files, out, err, progress);
}

int LevelsCommand::Validate(const std::vector<LevelFiles::File>& files, std::ostream& out) {
    bool broken = false;
    for (const LevelFiles::File& file : files) {
        std::vector<std::string> messages = game::LevelValidator::ValidateFile(file.path);
        // A file the game cannot read has no content to judge.
        std::shared_ptr<game::WrapperLevelData> level;
        try {
            level = qv::drux::framework::FileSystem::Load<game::WrapperLevelData>(file.path);
        } catch (const std::exception&) {
            level = nullptr;
        }
        if (level) {
            for (std::string& m : ContentRules::Check(*level, file.name)) {
                messages.push_back(std::move(m));
            }
        }
        for (const std::string& m : messages) {
            out << m << "\n";
        }
        broken = broken || !messages.empty();
    }
    return broken ? 1 : 0;
}

int LevelsCommand::Play(const Options& options, const std::vector<LevelFiles::File>& files,
                        std::ostream& out, std::ostream& err, bool progress) {
    bool failed = false;
    PlayTable table;
    for (const LevelFiles::File& file : files) {
        // The game plays no file that breaks its rules; neither does the bot.
        const std::vector<std::string> broken = game::LevelValidator::ValidateFile(file.path);
        if (!broken.empty()) {
            for (const std::string& m : broken) {
                err << m << "\n";
            }
            failed = true;
            continue;
        }
        const auto level = qv::drux::framework::FileSystem::Load<game::WrapperLevelData>(file.path);
        PlayTable::Row row;
        row.level = file.number ? std::to_string(*file.number) : file.name;
        row.number = file.number;
        bool played = true;
        for (int run = 0; run < options.runs; ++run) {
            if (progress) {
                err << "\r" << file.name << ": run " << run + 1 << " of " << options.runs
                    << std::flush;
            }
            Bot bot(options.bot, RunSeed(options.seed, run));
            try {
                row.Add(Playout::Play(*level, bot));
            } catch (const std::runtime_error& e) {
                if (progress) {
                    err << "\r\x1b[K";
                }
                err << file.name << ": run " << run + 1 << ": " << e.what() << "\n";
                played = false;
                break;
            }
        }
        if (progress) {
            err << "\r\x1b[K" << std::flush;
        }
        if (played) {
            table.rows.push_back(std::move(row));
        } else {
            failed = true;
        }
    }
    if (!table.rows.empty()) {
        out << (options.markdown ? table.Markdown() : table.Text());
    }
    if (options.bands) {
        for (const PlayTable::Row& row : table.rows) {
            for (const std::string& m : DifficultyBands::Check(row)) {
                err << m << "\n";
                failed = true;
            }
        }
    }
    return failed ? 1 : 0;
}

}  // namespace tools
