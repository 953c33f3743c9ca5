/*
 * Makes a uniquely named temporary folder, serves whole-file writes and reads inside it, and
 * deletes it with its contents on destruction.
 */
#include "FuzzFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "FuzzCheck.h"

namespace fuzz {

namespace fs = std::filesystem;

FuzzFolder::FuzzFolder(const std::string& label) {
    const std::string pattern =
        (fs::temp_directory_path() / ("orchard-fuzz-" + label + "-XXXXXX")).string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer that ends in a
    // null character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder from " + pattern);
    }
    path_ = name.data();
}

FuzzFolder::~FuzzFolder() {
    std::error_code ec;
    // The error code overload reports failure without throwing, as a destructor must not throw.
    fs::remove_all(path_, ec);
}

std::string FuzzFolder::Write(const std::string& name, const std::uint8_t* data,
                              std::size_t size) const {
    const std::string path = (fs::path(path_) / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing first flushes the buffer, so the check below also catches a late write error.
    out.close();
    Require(static_cast<bool>(out), "cannot write " + path);
    return path;
}

void FuzzFolder::Clear() const {
    for (const auto& entry : fs::directory_iterator(path_)) {
        fs::remove_all(entry.path());
    }
}

std::string FuzzFolder::Read(const std::string& name) const {
    std::ifstream in(fs::path(path_) / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace fuzz
