// The level reader as the game uses it: a level file read into its record through the file
// store, then checked by the shared validator.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "framework/io/FileSystem.h"
#include "game/state/LevelFormatError.h"
#include "game/state/LevelValidator.h"
#include "game/state/WrapperLevelData.h"

namespace {

const std::string kName = "LevelData_0001.json";

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A record written as the writer writes it reads back the same, and validates the same.
void RequireRoundTrip(const game::WrapperLevelData& level,
                      const std::vector<std::string>& messages) {
    const nlohmann::ordered_json written = level;
    game::WrapperLevelData again;
    nlohmann::ordered_json::parse(written.dump()).get_to(again);
    fuzz::Require(again == level, "the record does not read back as written: " + written.dump());
    fuzz::Require(game::LevelValidator::Validate(again, kName) == messages,
                  "the record written and read back validates differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzFolder folder("level");
    const std::string path = folder.Write(kName, data, size);

    // What the level tool and the game say about the file; never throws.
    const std::vector<std::string> messages = game::LevelValidator::ValidateFile(path);
    for (const std::string& message : messages) {
        fuzz::Require(StartsWith(message, kName + ": "), "a message without the file: " + message);
    }

    // The game's own read. Only the reader's two errors may come out of it; any other exception
    // escapes and counts as a crash.
    std::shared_ptr<game::WrapperLevelData> level;
    try {
        level = qv::drux::framework::FileSystem::Load<game::WrapperLevelData>(path);
    } catch (const game::LevelFormatError&) {
        fuzz::Require(messages.size() == 1, "a file of the wrong shape gives one message");
        return 0;
    } catch (const nlohmann::json::exception&) {
        fuzz::Require(messages.size() == 1, "a file that is not JSON gives one message");
        return 0;
    }
    if (!level) {
        fuzz::Require(size == 0 && messages.size() == 1, "only an empty file gives no record");
        return 0;
    }
    fuzz::Require(game::LevelValidator::Validate(*level, kName) == messages,
                  "the validator and the file check disagree");
    RequireRoundTrip(*level, messages);
    return 0;
}
