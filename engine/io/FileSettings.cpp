/*
 * Keeps integer settings in a map backed by a JSON file. The constructor loads the file, SetInt
 * changes only the map and sets dirty_, and Flush, which the destructor also runs, writes the
 * whole map through AtomicFile. A file with bad contents is renamed aside and the settings start
 * empty. When the file cannot be read or moved aside, readOnly_ keeps Flush from overwriting it.
 */
#include "engine/io/FileSettings.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/io/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// The value as a setting: a JSON integer within int's range. The parser keeps non-negative
// integers unsigned, so those are compared as unsigned; read as signed, 2^64 - 1 would pass as -1.
std::optional<int> StoredInt(const nlohmann::json& value) {
    // Must come before the is_number_integer test, which is true for unsigned values as well. Here
    // 2147483647 passes and 2147483648 gives nullopt.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(kMax) ? std::optional<int>(static_cast<int>(v))
                                                     : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        return v >= kMin && v <= kMax ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

FileSettings::FileSettings(std::string folder, Report report)
    : path_((fs::path(folder) / kFileName).string()), report_(std::move(report)) {
    // Load can call Say, so it runs in the body, once report_ is set.
    Load();
}

FileSettings::~FileSettings() {
    Flush();
}

void FileSettings::Say(const std::string& message) const {
    if (report_) {
        report_(message);
    } else {
        std::fprintf(stderr, "orchard: %s\n", message.c_str());
    }
}

void FileSettings::Load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) {
        return;  // first start
    }
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        readOnly_ = true;
        Say("cannot read the settings file " + path_ +
            "; playing with default settings and leaving the file as it is");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    in.close();

    std::string problem;
    // Filled apart from values_ and moved there only when the whole file has passed, so one bad
    // entry rejects them all and never leaves half the settings loaded.
    std::map<std::string, int> values;
    try {
        const nlohmann::json j = nlohmann::json::parse(text.str());
        if (!j.is_object()) {
            throw std::runtime_error("it does not hold a JSON object");
        }
        for (const auto& [key, value] : j.items()) {
            const std::optional<int> number = StoredInt(value);
            if (!number) {
                throw std::runtime_error("the value of \"" + key +
                                         "\" is not a whole number from " + std::to_string(kMin) +
                                         " to " + std::to_string(kMax));
            }
            values[key] = *number;
        }
    } catch (const nlohmann::json::exception&) {
        problem = "it is not valid JSON";
    } catch (const std::runtime_error& e) {
        problem = e.what();
    }
    if (problem.empty()) {
        values_ = std::move(values);
        return;
    }

    std::string kept = path_ + ".bad";
    // Looks for a free name so that earlier damaged files survive: with .bad and .bad.2 taken,
    // this one becomes .bad.3.
    for (int n = 2; fs::exists(kept, ec); ++n) {
        kept = path_ + ".bad." + std::to_string(n);
    }
    fs::rename(path_, kept, ec);
    if (ec) {
        // The damaged file is still at path_, and a later save would replace it.
        readOnly_ = true;
        Say("the settings file " + path_ + " is damaged (" + problem +
            ") and cannot be moved aside; playing with default settings without saving them");
        return;
    }
    recovered_ = true;
    Say("the settings file " + path_ + " is damaged (" + problem + "); it is kept as " + kept +
        " and the game starts from the default settings");
}

int FileSettings::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void FileSettings::SetInt(const std::string& key, int value) {
    values_[key] = value;
    // Set even when the value is the same as before, so the next Flush writes the file anyway.
    dirty_ = true;
}

bool FileSettings::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

bool FileSettings::Flush() {
    // True here means that no write was attempted and none failed. In read-only mode changes stay
    // in memory and are gone when the object is.
    if (!dirty_ || readOnly_) {
        return true;
    }
    // Made an object explicitly, so an empty map is written as {}. A default json value would be
    // written as null, which Load rejects.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        j[key] = value;
    }
    std::string error;
    if (!AtomicFile::Write(path_, j.dump(2) + "\n", &error)) {
        // Repeated failures are reported once, until a successful save resets the flag. dirty_
        // stays set, so the next Flush tries again.
        if (!writeFailureSaid_) {
            writeFailureSaid_ = true;
            Say("cannot save the settings: " + error);
        }
        return false;
    }
    dirty_ = false;
    writeFailureSaid_ = false;
    return true;
}

}  // namespace engine
