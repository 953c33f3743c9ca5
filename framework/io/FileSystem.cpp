/*
 * Reads and writes whole files in binary mode, so line endings pass through unchanged. Load and
 * Save in the header go through these functions, and ReadAllText applies the path rule before
 * ReadFile touches the disk.
 */
#include "framework/io/FileSystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv::drux::framework {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path, const std::string& named) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so callers get
    // FileReadError; a directory ends here too.
    if (!fs::is_regular_file(path, ec)) {
        throw FileReadError("cannot read '" + named + "': no such file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileReadError("cannot read '" + named + "'");
    }
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so the result is an empty string, which
    // Load turns into nullptr.
    text << in.rdbuf();
    if (in.bad()) {
        throw FileReadError("cannot read '" + named + "'");
    }
    return text.str();
}

}  // namespace

std::string FileSystem::ReadAllText(const std::string& filePath) {
    return ReadAllTextOnAndroid(filePath);
}

std::string FileSystem::ReadAllTextOnAndroid(const std::string& filePath) {
    const auto scheme = filePath.find("://");
    if (scheme == std::string::npos) {
        return ReadFile(filePath, filePath);
    }
    const std::string prefix = "file://";
    if (filePath.rfind(prefix, 0) != 0) {
        // No network reads here: fail at once rather than wait on a request.
        throw FileReadError("cannot read '" + filePath + "': only local files can be read");
    }
    return ReadFile(filePath.substr(prefix.size()), filePath);
}

void FileSystem::WriteAllText(const std::string& filePath, const std::string& text) {
    const fs::path path(filePath);
    // A bare name such as "a.json" has no parent folder to create.
    if (!path.parent_path().empty()) {
        fs::create_directories(path.parent_path());
    }
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    out << text;
    // Pushes buffered text out so that a failed write shows in the test below.
    out.flush();
    if (!out) {
        throw FileReadError("cannot write '" + filePath + "'");
    }
}

}  // namespace qv::drux::framework
