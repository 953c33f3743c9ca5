/*
 * Builds errors that gain their path piece by piece as they pass outwards through nested JSON
 * values.
 */
#include "game/state/LevelFormatError.h"

#include <utility>

namespace game {

namespace {

std::string Join(const std::string& path, const std::string& detail) {
    return path.empty() ? detail : path + ": " + detail;
}

}  // namespace

// The base is initialised first, so Join reads both strings before they are moved into the
// members.
LevelFormatError::LevelFormatError(std::string path, std::string detail)
    : std::runtime_error(Join(path, detail)), path_(std::move(path)), detail_(std::move(detail)) {}

LevelFormatError LevelFormatError::Within(const std::string& outer) const {
    if (path_.empty()) {
        return LevelFormatError(outer, detail_);
    }
    // "GridAddress[1]" inside "GridDatas[4]" reads "GridDatas[4].GridAddress[1]".
    const std::string joint = path_.front() == '[' ? "" : ".";
    return LevelFormatError(outer + joint + path_, detail_);
}

}  // namespace game
