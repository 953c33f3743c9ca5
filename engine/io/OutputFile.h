#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Writes files through the system calls themselves, checking every write and the close, so a
// full disk or a device that takes no bytes is reported instead of leaving a short file.
class OutputFile {
  public:
    // Creates or truncates `path` and writes the bytes. Returns false and sets `error` (the
    // path and the reason) when the file cannot be opened or a write or the close fails; a
    // regular file left short is removed.
    static bool Write(const std::string& path, const void* data, std::size_t size,
                      std::string* error);

    // Writes all the bytes to an open descriptor, going on after short and interrupted writes;
    // false, with errno set, when a write fails.
    static bool WriteAll(int fd, const void* data, std::size_t size);
};

}  // namespace engine
