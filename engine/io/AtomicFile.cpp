/*
 * Saves a text by writing a temporary file, syncing it, renaming it over the target and then
 * syncing the folder. A failure in any step up to the rename returns false with a message.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/io/OutputFile.h"

namespace engine {

namespace fs = std::filesystem;

std::string AtomicFile::TemporaryPath(const std::string& path) {
    return path + ".tmp";
}

bool AtomicFile::Write(const std::string& path, const std::string& text, std::string* error) {
    // Builds its message from errno, so errno must still hold the error of the failed call.
    auto fail = [&](const std::string& what) {
        if (error != nullptr) {
            *error = what + ": " + std::strerror(errno);
        }
        return false;
    };
    const fs::path target(path);
    std::error_code ec;
    if (!target.parent_path().empty()) {
        fs::create_directories(target.parent_path(), ec);
        // This error arrives in ec and not in errno, so the message is built here without fail.
        if (ec) {
            if (error != nullptr) {
                *error =
                    "cannot make the folder " + target.parent_path().string() + ": " + ec.message();
            }
            return false;
        }
    }
    const std::string temp = TemporaryPath(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail("cannot write " + temp);
    }
    if (!OutputFile::WriteAll(fd, text.data(), text.size())) {
        // The cleanup calls can overwrite errno, so the write's own error is put back before fail
        // reads it.
        const int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        return fail("cannot write " + temp);
    }
    // The sync comes before the rename, so that a crash does not leave the final name on contents
    // that never reached the disk.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail("cannot save " + temp);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail("cannot replace " + path);
    }
    const std::string folder =
        target.parent_path().empty() ? std::string(".") : target.parent_path().string();
    // Syncing the folder makes the rename itself durable. The result does not depend on it,
    // because the new file is already in place.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
