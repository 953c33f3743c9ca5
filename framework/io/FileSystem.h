#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace qv::drux::framework {

// A file that could not be read (missing, unreadable, or a URL that is not a local file).
class FileReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Whole objects stored as JSON text at a full path. Keys keep the order in which a type's
// to_json writes them. Errors pass to the caller: a missing or unreadable file throws
// FileReadError, text that is not valid JSON for T throws the parser's exception.
class FileSystem {
  public:
    // The object read from the file; none when the text is empty.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& filePath) {
        const std::string text = ReadAllText(filePath);
        if (text.empty()) {
            return nullptr;
        }
        auto value = std::make_shared<T>();
        nlohmann::ordered_json::parse(text).get_to(*value);
        return value;
    }

    // Writes the object as JSON (UTF-8, no byte-order mark), making the folder when missing and
    // replacing any existing file.
    template <class T>
    static void Save(const std::string& filePath, const T& value) {
        const nlohmann::ordered_json j = value;
        WriteAllText(filePath, j.dump());
    }

    static std::string ReadAllText(const std::string& filePath);
    // The reading rule: a plain path is read from disk; of the paths holding "://" only
    // file:// URLs name something readable here, every other one fails at once.
    static std::string ReadAllTextOnAndroid(const std::string& filePath);
    static void WriteAllText(const std::string& filePath, const std::string& text);
};

}  // namespace qv::drux::framework
