/*
 * Writes a whole buffer to a path with open, write and close, and turns the first error into one
 * message. Write hands the open descriptor to WriteAll, which leaves its reason in errno; that
 * code is saved at once, because close and unlink can change errno.
 */
#include "engine/io/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool OutputFile::WriteAll(int fd, const void* data, std::size_t size) {
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, next, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take fewer bytes than asked: of 10 bytes with 4 taken, the next round starts
        // at byte 4 and asks for 6.
        next += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool OutputFile::Write(const std::string& path, const void* data, std::size_t size,
                       std::string* error) {
    auto fail = [&](int code) {
        if (error != nullptr) {
            *error = "cannot write " + path + ": " + std::strerror(code);
        }
        return false;
    };
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail(errno);
    }
    struct stat info {};
    // Looked up while the file is open, so that a failure does not unlink a device such as
    // /dev/full.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    int code = WriteAll(fd, data, size) ? 0 : errno;
    // Some file systems report a failed write only at the close.
    if (::close(fd) != 0 && code == 0) {
        code = errno;
    }
    if (code == 0) {
        return true;
    }
    if (regular) {
        ::unlink(path.c_str());
    }
    return fail(code);
}

}  // namespace engine
