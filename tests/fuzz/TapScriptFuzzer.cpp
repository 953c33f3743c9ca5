// The tap script reader of --script: every line is a tap on the screen or the one error that
// names the file and the line.
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "app/TapScript.h"

namespace {

// Runs arbitrary bytes through the script parser and checks both outcomes. A ScriptError must
// begin with the file name and a line number, while accepted taps must have a finite time, lie on
// the screen and stand in time order. Accepted taps are then written out as text and parsed again,
// which must give back the same values.
constexpr float kWidth = 540.0f;
constexpr float kHeight = 960.0f;
const std::string kName = "taps.txt";

// The taps as a script again, each value exact.
std::string Written(const std::vector<app::ScriptedTap>& taps) {
    std::string text;
    char line[128];
    for (const app::ScriptedTap& tap : taps) {
        // 17 significant digits bring a double back exactly and 9 a float, so Same can compare
        // without a tolerance; the longest line stays under 60 characters.
        std::snprintf(line, sizeof line, "%.17g %.9g %.9g\n", tap.time, static_cast<double>(tap.x),
                      static_cast<double>(tap.y));
        text += line;
    }
    return text;
}

bool Same(const std::vector<app::ScriptedTap>& a, const std::vector<app::ScriptedTap>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].time != b[i].time || a[i].x != b[i].x || a[i].y != b[i].y) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<app::ScriptedTap> taps;
    try {
        taps = app::TapScript::Parse(text, kName, kWidth, kHeight);
    } catch (const app::ScriptError& e) {
        const std::string message = e.what();
        // The name and its colon take 9 characters for taps.txt, so the line number starts at
        // index 9.
        fuzz::Require(message.compare(0, kName.size() + 1, kName + ":") == 0,
                      "an error without the file: " + message);
        std::size_t digits = 0;
        while (kName.size() + 1 + digits < message.size() &&
               std::isdigit(static_cast<unsigned char>(message[kName.size() + 1 + digits]))) {
            ++digits;
        }
        fuzz::Require(digits > 0 && message.compare(kName.size() + 1 + digits, 2, ": ") == 0,
                      "an error without the line: " + message);
        return 0;
    }
    for (std::size_t i = 0; i < taps.size(); ++i) {
        const app::ScriptedTap& tap = taps[i];
        fuzz::Require(std::isfinite(tap.time) && tap.time >= 0.0, "a tap at a time before 0");
        // A NaN coordinate fails these comparisons too.
        fuzz::Require(tap.x >= 0.0f && tap.x <= kWidth && tap.y >= 0.0f && tap.y <= kHeight,
                      "a tap off the screen");
        fuzz::Require(i == 0 || taps[i - 1].time <= tap.time, "taps out of time order");
    }
    // This parse stands outside the try block, so an error on the rewritten text escapes and ends
    // the run.
    fuzz::Require(Same(app::TapScript::Parse(Written(taps), kName, kWidth, kHeight), taps),
                  "the taps written as a script read back differently");
    return 0;
}
