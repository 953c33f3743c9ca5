#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A folder of its own for one fuzzing process, made under the temporary folder (TMPDIR) and
// removed with the object: the readers under test take files, not text.
class FuzzFolder {
  public:
    explicit FuzzFolder(const std::string& label);
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::string& Path() const { return path_; }
    // The file's full path, after writing the bytes to it.
    std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) const;
    // The bytes of a file in the folder; empty when it cannot be read.
    std::string Read(const std::string& name) const;
    // Removes everything inside the folder (a run leaves what the last input made).
    void Clear() const;

  private:
    std::string path_;
};

}  // namespace fuzz
