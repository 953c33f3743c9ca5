/*
 * Turns the argument list into Options, checking each value as soon as it is read. Parse walks an
 * ArgumentReader, hands the text to the parser or checker for that option, and stores the result
 * through SetOnce. A failure leaves as a UsageError, so Options come back only when the whole list
 * is good. The path checks look at the disk at that moment and return the text unchanged.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/ArgumentReader.h"

namespace app {

namespace {

namespace fs = std::filesystem;

std::int64_t ParseCount(const std::string& option, const std::string& value) {
    const std::string what =
        option + " needs a whole number of frames of at least 1, got '" + value + "'";
    // strtoll would accept a sign or leading spaces, so digits are checked first: "+5", " 5" and
    // "1e3" all fail here.
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) {
        throw UsageError(what);
    }
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(value.c_str(), &end, 10);
    // A number too large for long long sets errno; "0" and anything above a thousand million fail
    // the range.
    if (errno != 0 || *end != '\0' || n < 1 || n > 1'000'000'000LL) {
        throw UsageError(what);
    }
    return n;
}

double ParseSeconds(const std::string& option, const std::string& value) {
    const std::string what = option + " needs a number of seconds above 0, got '" + value + "'";
    if (value.empty()) {
        throw UsageError(what);
    }
    errno = 0;
    char* end = nullptr;
    const double s = std::strtod(value.c_str(), &end);
    // strtod stops at the first character it can't use, so "5s" leaves `end` at the 's'. It also
    // reads "inf" and "nan", which isfinite turns away.
    if (errno != 0 || *end != '\0' || !std::isfinite(s) || s <= 0.0 || s > 1e7) {
        throw UsageError(what);
    }
    return s;
}

std::string CheckExistingFolder(const std::string& option, const std::string& value) {
    // With an error_code the disk query reports failure by returning false instead of throwing, so
    // a path that can't be looked up also ends as a UsageError.
    std::error_code ec;
    if (value.empty() || !fs::is_directory(value, ec)) {
        throw UsageError(option + " needs an existing folder, got '" + value + "'");
    }
    return value;
}

std::string CheckHomeFolder(const std::string& option, const std::string& value) {
    std::error_code ec;
    // A missing folder passes, unlike in CheckExistingFolder; only an existing path of another
    // kind is refused.
    if (value.empty() || (fs::exists(value, ec) && !fs::is_directory(value, ec))) {
        throw UsageError(option + " needs a folder (made if missing), got '" + value + "'");
    }
    return value;
}

std::string CheckReadableFile(const std::string& option, const std::string& value) {
    std::error_code ec;
    if (value.empty() || !fs::is_regular_file(value, ec)) {
        throw UsageError(option + " needs an existing file, got '" + value + "'");
    }
    return value;
}

std::string CheckOutputFile(const std::string& option, const std::string& value) {
    std::error_code ec;
    const fs::path path(value);
    if (value.empty() || fs::is_directory(path, ec)) {
        throw UsageError(option + " needs a file path to write, got '" + value + "'");
    }
    const fs::path folder = path.parent_path();
    // A bare name such as "shot.png" has an empty parent and means the current folder, so it skips
    // this test.
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        throw UsageError(option + " needs a path in an existing folder, got '" + value + "'");
    }
    return value;
}

// Stores a value that may come once. The value is parsed before the call, so "--frames 5 --frames
// x" complains about the 'x', not the repeat.
template <class T>
void SetOnce(std::optional<T>& slot, const std::string& option, T value) {
    if (slot) {
        throw UsageError(option + " is given twice");
    }
    slot = std::move(value);
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: orchard [--headless] [--frames N] [--seconds S] [--screenshot PATH]\n"
           "               [--script FILE] [--home DIR] [--data DIR]\n"
           "  --headless         run without a window, on the virtual clock, as fast as it can\n"
           "  --frames N         stop after N frames\n"
           "  --seconds S        stop after S seconds\n"
           "  --screenshot PATH  write the last frame as PNG\n"
           "  --script FILE      feed timed taps: one a line, '<seconds> <x> <y>' in logical\n"
           "                     pixels from the bottom left; '#' starts a comment\n"
           "  --home DIR         the folder for settings and analytics\n"
           "  --data DIR         the read-only data folder (level files)\n";
}

Options CommandLine::Parse(const std::vector<std::string>& args) {
    Options o;
    bool headlessSeen = false;
    ArgumentReader reader(args);
    while (reader.Next()) {
        const std::string option = reader.Name();
        if (option == "-h" || option == "--help") {
            reader.NoValue();
            // Help does not end the walk: a bad option after it still throws.
            o.help = true;
        } else if (option == "--headless") {
            reader.NoValue();
            if (headlessSeen) {
                throw UsageError("--headless is given twice");
            }
            headlessSeen = true;
            o.headless = true;
        } else if (option == "--frames") {
            const std::string v = reader.Value();
            SetOnce(o.frames, option, ParseCount(option, v));
        } else if (option == "--seconds") {
            const std::string v = reader.Value();
            SetOnce(o.seconds, option, ParseSeconds(option, v));
        } else if (option == "--screenshot") {
            const std::string v = reader.Value();
            SetOnce(o.screenshot, option, CheckOutputFile(option, v));
        } else if (option == "--script") {
            const std::string v = reader.Value();
            SetOnce(o.script, option, CheckReadableFile(option, v));
        } else if (option == "--home") {
            const std::string v = reader.Value();
            SetOnce(o.home, option, CheckHomeFolder(option, v));
        } else if (option == "--data") {
            const std::string v = reader.Value();
            SetOnce(o.data, option, CheckExistingFolder(option, v));
        } else if (option.rfind("-", 0) == 0) {
            // rfind at position 0 is a prefix test. Both last branches fail; they differ only in
            // the wording.
            throw UsageError("unknown option '" + option + "'");
        } else {
            throw UsageError("unexpected argument '" + option + "'");
        }
    }
    return o;
}

}  // namespace app
