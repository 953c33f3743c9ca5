// The stored settings file as the game reads it at start-up: a damaged file is set aside whole
// and the game starts from the defaults; a sound one keeps every value through a save.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileSettings.h"

namespace {

namespace fs = std::filesystem;

// The settings a sound file holds, read independently of the reader; false when the file is
// damaged (not JSON, not an object, or a value that is not an integer in int's range).
bool Expected(const std::string& text, std::map<std::string, int>& values) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return false;
    }
    for (const auto& [key, value] : j.items()) {
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() > std::numeric_limits<int>::max()) {
                return false;
            }
        } else if (value.is_number_integer()) {
            const auto v = value.get<std::int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                return false;
            }
        } else {
            return false;
        }
        values[key] = static_cast<int>(value.get<std::int64_t>());
    }
    return true;
}

void RequireValues(const engine::FileSettings& settings, const std::map<std::string, int>& values,
                   const std::string& when) {
    for (const auto& [key, value] : values) {
        fuzz::Require(settings.HasKey(key) && settings.GetInt(key, ~value) == value,
                      "the setting \"" + key + "\" is lost or changed " + when);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzFolder folder("settings");
    folder.Clear();
    const std::string file = folder.Write(engine::FileSettings::kFileName, data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::map<std::string, int> values;
    const bool sound = Expected(text, values);
    std::vector<std::string> said;
    const auto collect = [&said](const std::string& message) {
        said.push_back(message);
    };

    {
        engine::FileSettings settings(folder.Path(), collect);
        if (!sound) {
            // Nothing the player had is lost: the damaged file is kept whole, said once.
            fuzz::Require(settings.Recovered(), "a damaged file is not set aside");
            fuzz::Require(said.size() == 1, "a damaged file is not said exactly once");
            fuzz::Require(!fs::exists(file), "a damaged file stays in place");
            fuzz::Require(
                folder.Read(std::string(engine::FileSettings::kFileName) + ".bad") == text,
                "the kept file is not the file");
            return 0;
        }
        fuzz::Require(!settings.Recovered() && said.empty(), "a sound file is taken as damaged");
        RequireValues(settings, values, "at load");

        // A save writes every value back: rewrite one as it is, or add one to an empty file.
        if (values.empty()) {
            values["Level"] = 1;
        }
        const auto& [key, value] = *values.begin();
        settings.SetInt(key, value);
        fuzz::Require(settings.Flush(), "the settings cannot be saved");
    }
    fuzz::Require(!fs::exists(engine::AtomicFile::TemporaryPath(file)),
                  "a save leaves its temporary file");
    const engine::FileSettings again(folder.Path(), collect);
    fuzz::Require(!again.Recovered() && said.empty(), "a saved file reads back as damaged");
    RequireValues(again, values, "by a save");
    return 0;
}
