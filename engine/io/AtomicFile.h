#pragma once

#include <string>

namespace engine {

// Replaces a file so that a reader sees either the old text or the new, never a mix: the text
// goes to a temporary file in the same folder, is synced, and is renamed over the file.
class AtomicFile {
  public:
    // The folder is made when missing. Returns false and sets `error` when the write fails; the
    // old file is then untouched.
    static bool Write(const std::string& path, const std::string& text, std::string* error);

    // The temporary file a write goes through (a crash can leave it behind; readers ignore it).
    static std::string TemporaryPath(const std::string& path);
};

}  // namespace engine
