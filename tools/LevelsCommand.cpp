/*
 * Carries out the three level commands: checking level files, playing them with a bot, and making
 * them from level sources. Run parses the arguments, finds the data folder when it is needed and
 * hands over to one handler. Make reads sources and so branches off before level files are
 * collected; Validate and Play share the collected list. The handlers go on after a bad file and
 * remember the failure, so one call reports as much as it can. The result is the exit code: 0 for
 * success, 1 for a failed file or check, 2 for wrong usage.
 */
#include "tools/LevelsCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/ArgumentReader.h"
#include "app/CommandLine.h"
#include "framework/io/FileSystem.h"
#include "game/state/GameModel.h"
#include "game/state/LevelValidator.h"
#include "tools/ContentRules.h"
#include "tools/DifficultyBands.h"
#include "tools/LevelFileText.h"
#include "tools/LevelSource.h"
#include "tools/PlayTable.h"
#include "tools/Playout.h"

namespace tools {

namespace {

namespace fs = std::filesystem;
using app::UsageError;

// Also keeps the parsed number of runs within int, to which Parse casts it.
constexpr long long kMostRuns = 1'000'000;

// Accepts an optional minus and decimal digits, nothing else, within the two limits. The callers
// cast the result to int, so their limits must fit one.
long long ParseInteger(const std::string& option, const std::string& value, long long lowest,
                       long long highest, const std::string& what) {
    const std::string error = option + " needs " + what + ", got '" + value + "'";
    // The number of characters taken by the sign, 0 or 1. A value no longer than that, empty or a
    // lone "-", has no digits and is refused.
    const std::size_t digits = !value.empty() && value[0] == '-' ? 1 : 0;
    // Checked before the conversion because strtoll would accept leading blanks and a plus sign.
    if (value.size() == digits ||
        value.find_first_not_of("0123456789", digits) != std::string::npos) {
        throw UsageError(error);
    }
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(value.c_str(), &end, 10);
    // errno tells of a number too long even for long long, which the limits alone would see only
    // as a clamped value.
    if (errno != 0 || *end != '\0' || n < lowest || n > highest) {
        throw UsageError(error);
    }
    return n;
}

// Run i of a level plays with seed + i, wrapping around at the ends of int.
int RunSeed(int seed, int run) {
    // Unsigned addition wraps, where signed overflow would be undefined: seed 2147483647 and run 1
    // give -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(run));
}

constexpr const char* kSourceExtension = ".level";

// A SOURCE as it is, a DIR's sources in name order; throws LevelFilesError for a DIR without
// any.
std::vector<fs::path> Sources(const std::vector<std::string>& names) {
    std::vector<fs::path> sources;
    std::error_code ec;
    for (const std::string& name : names) {
        if (!fs::is_directory(name, ec)) {
            // Not checked for existence; Make reports the name when it cannot read it.
            sources.emplace_back(name);
            continue;
        }
        std::vector<fs::path> inFolder;
        for (const fs::directory_entry& entry : fs::directory_iterator(name, ec)) {
            if (entry.path().extension() == kSourceExtension && !entry.is_directory(ec)) {
                inFolder.push_back(entry.path());
            }
        }
        if (inFolder.empty()) {
            throw LevelFilesError("no level sources (*" + std::string(kSourceExtension) + ") in " +
                                  name);
        }
        // Sorted folder by folder, so the order of the arguments is kept while the files within
        // each folder come in name order.
        std::sort(inFolder.begin(), inFolder.end());
        sources.insert(sources.end(), inFolder.begin(), inFolder.end());
    }
    return sources;
}

// The whole file, or none when it cannot be read.
std::optional<std::string> ReadText(const fs::path& path) {
    // Binary mode leaves line ends as they are, which Make needs to compare a file with its new
    // text byte by byte.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input stream, not the output: inserting an empty buffer marks the output as
    // failed, yet an empty file is a valid result, an empty string.
    if (in.bad()) {
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

const char* LevelsCommand::Usage() {
    return "usage: orchard-levels validate [--data DIR] [FILE|DIR...]\n"
           "       orchard-levels play [--runs N] [--seed S] [--bot greedy|casual] [--bands]\n"
           "                           [--markdown] [--data DIR] [FILE|DIR...]\n"
           "       orchard-levels make [--check] [--data DIR] SOURCE|DIR...\n"
           "  validate       check each level file against the game's rules and ours; prints\n"
           "                 one line per broken rule\n"
           "  play           play each level with a bot and print a table of how it went\n"
           "  make           write each level source's level file into the data folder\n"
           "  --check        (make) write nothing; fail when a level file differs from its\n"
           "                 source\n"
           "  --runs N       plays per level (default 100)\n"
           "  --seed S       seed of the bot: run i plays with S + i (default 1)\n"
           "  --bot NAME     greedy or casual (default casual)\n"
           "  --bands        fail when a level's win rate lies outside its difficulty band\n"
           "  --markdown     write the table as Markdown\n"
           "  --data DIR     the data folder whose LevelDatas/ is read without FILE or DIR,\n"
           "                 and written by make (default ORCHARD_DATA, else the source\n"
           "                 tree's data/)\n"
           "A DIR stands for its .json files (for make, its .level sources).\n";
}

// Throws UsageError for arguments that do not fit together; the command comes first, options and
// names follow in any order. A help flag after the command does not end the parse, so a later
// wrong option is still an error.
LevelsCommand::Options LevelsCommand::Parse(const std::vector<std::string>& args) {
    Options o;
    if (args.empty()) {
        throw UsageError("a command is needed: validate, play or make");
    }
    if (args[0] == "-h" || args[0] == "--help") {
        o.help = true;
        return o;
    }
    if (args[0] == "validate") {
        o.command = Options::Command::Validate;
    } else if (args[0] == "play") {
        o.command = Options::Command::Play;
    } else if (args[0] == "make") {
        o.command = Options::Command::Make;
    } else {
        throw UsageError("unknown command '" + args[0] +
                         "'; the commands are validate, play and make");
    }
    const bool play = o.command == Options::Command::Play;
    bool runsSeen = false;
    bool seedSeen = false;
    bool botSeen = false;
    bool onlyNames = false;
    app::ArgumentReader reader(args, 1);
    while (reader.Next()) {
        const std::string option = reader.Name();
        // A lone "-" counts as a name, and so does whatever follows "--", which lets a file name
        // begin with a dash.
        if (onlyNames || option.rfind("-", 0) != 0 || option == "-") {
            o.names.push_back(option);
            continue;
        }
        if (option == "--") {
            onlyNames = true;
            continue;
        }
        // For options without a value: the option's own field tells whether it was given before.
        auto flag = [&](bool& slot) {
            reader.NoValue();
            if (slot) {
                throw UsageError(option + " is given twice");
            }
            slot = true;
        };
        // For options with a value, which need a separate marker: "--runs 100" leaves the field at
        // its default, so the field cannot show that the option was given.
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
            // The error_code overload reports a failed lookup as false instead of throwing, so it
            // becomes a usage error too.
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
        } else if (o.command == Options::Command::Make && option == "--check") {
            flag(o.check);
        } else {
            throw UsageError("unknown option '" + option + "' for " + args[0]);
        }
    }
    // Tested after the loop because --bands may stand before or after --bot.
    if (o.bands && o.bot != Bot::Kind::Casual) {
        throw UsageError("--bands measures the casual bot; it cannot go with --bot " +
                         std::string(Bot::Name(o.bot)));
    }
    // Help is let through, so "make --help" works without a source.
    if (o.command == Options::Command::Make && o.names.empty() && !o.help) {
        throw UsageError("make needs the level sources to read (a SOURCE or a DIR)");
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
        // Validate and play need the data folder only when no names are given; make needs it in
        // any case, to write into.
        if (options.names.empty() || options.command == Options::Command::Make) {
            dataFolder = app::AppPaths::ResolveData(options.data, env, sourceData);
        }
    } catch (const UsageError& e) {
        // The usage text goes to the error stream here, and to the normal output when it was asked
        // for.
        err << "orchard-levels: " << e.what() << "\n" << Usage();
        return 2;
    }
    if (options.command == Options::Command::Make) {
        return Make(options, dataFolder, out, err);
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
        // Messages of the shared validator come first, then those of ContentRules for the same
        // file.
        std::vector<std::string> messages = game::LevelValidator::ValidateFile(file.path);
        // A file the game cannot read has no content to judge.
        std::shared_ptr<game::WrapperLevelData> level;
        try {
            // Loading may fail for a file the validator has already complained about; then the
            // content rules are passed over and its messages stand alone.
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

// Plays each level the set number of times and gathers the outcomes in one table row per level.
// The table goes to the normal output, while progress, errors and band messages go to the error
// stream, so the table can be redirected by itself.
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
            // A fresh bot for each run, seeded from the run's index. With seed 1, the run shown as
            // 5 has index 4 and seed 5, so its bot seed can be used again with --seed 5 --runs 1.
            Bot bot(options.bot, RunSeed(options.seed, run));
            try {
                row.Add(Playout::Play(*level, bot));
            } catch (const std::runtime_error& e) {
                if (progress) {
                    // Returns to the start of the line and erases it, so the message does not mix
                    // with the progress text.
                    err << "\r\x1b[K";
                }
                err << file.name << ": run " << run + 1 << ": " << e.what() << "\n";
                // One failed run drops the whole level: a row with part of the runs would show a
                // win rate that cannot be compared with the others.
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
    // Only levels that made it into the table are judged; the rest have already set the failure.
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

// Brings level files in line with their sources, or with --check only compares them. A source that
// cannot be read or parsed is reported and the next one is taken.
int LevelsCommand::Make(const Options& options, const std::string& dataFolder, std::ostream& out,
                        std::ostream& err) {
    std::vector<fs::path> sources;
    try {
        sources = Sources(options.names);
    } catch (const LevelFilesError& e) {
        err << "orchard-levels: " << e.what() << "\n";
        return 1;
    }
    // Derived from a game file name, as in LevelFiles::Collect, so files are written where the
    // other commands look for them.
    const fs::path folder =
        fs::path(dataFolder) / fs::path(game::GameModel::LevelFileName(1)).parent_path();
    bool failed = false;
    for (const fs::path& source : sources) {
        const std::string sourceName = source.filename().string();
        const auto text = ReadText(source);
        if (!text) {
            err << "orchard-levels: cannot read " << source.string() << "\n";
            failed = true;
            continue;
        }
        std::string written;
        try {
            written = LevelFileText::Write(LevelSource::Parse(*text, sourceName));
        } catch (const LevelSourceError& e) {
            err << e.what() << "\n";
            failed = true;
            continue;
        }
        // Only the extension changes: "LevelData_0007.level" is written as "LevelData_0007.json".
        // The source must therefore carry the name the game expects.
        const fs::path target = folder / source.filename().replace_extension(".json");
        const std::string targetName = target.filename().string();
        const auto current = ReadText(target);
        // A missing file gives no value, which never equals the text, so it goes on to be made. A
        // file that already matches is left untouched and unmentioned.
        if (current == written) {
            continue;
        }
        // Has to come before the folder is created and the file opened, since opening it truncates
        // it.
        if (options.check) {
            out << targetName << ": " << (current ? "differs from" : "is missing; made from")
                << " its source " << sourceName << "\n";
            failed = true;
            continue;
        }
        std::error_code ec;
        // An error here is not looked at, as a missing folder makes the open below fail and is
        // reported there.
        fs::create_directories(folder, ec);
        std::ofstream file(target, std::ios::binary | std::ios::trunc);
        file << written;
        // Closed before the test, because buffered text may fail to reach the disk only when it is
        // flushed; the stream state then covers opening, writing and closing.
        file.close();
        if (!file) {
            err << "orchard-levels: cannot write " << target.string() << "\n";
            failed = true;
            continue;
        }
        out << targetName << ": written from " << sourceName << "\n";
    }
    return failed ? 1 : 0;
}

}  // namespace tools
