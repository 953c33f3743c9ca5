/*
 * Reads a tap script in full, checks it line by line and returns the taps sorted by time. Load
 * only fetches the text; Parse does the rest and stops at the first bad line with a ScriptError.
 */
#include "app/TapScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {

std::vector<ScriptedTap> TapScript::Load(const std::string& path, float width, float height) {
    // Binary mode may leave a '\r' at a line's end; the `>>` reads in Parse skip it as white
    // space.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ScriptError(path + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, width, height);
}

std::vector<ScriptedTap> TapScript::Parse(const std::string& text, const std::string& name,
                                          float width, float height) {
    std::vector<ScriptedTap> taps;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream fields(line);
        std::string first;
        if (!(fields >> first)) {
            continue;
        }
        const std::string where = name + ":" + std::to_string(number) + ": ";
        // Reading a lone word can hit the end and set the stream's flags, so they are cleared
        // before rewinding to read the numbers.
        fields.clear();
        fields.seekg(0);
        double time = 0.0;
        double x = 0.0;
        double y = 0.0;
        std::string extra;
        // A fourth field is an error, so "1 20 30 40" fails.
        if (!(fields >> time >> x >> y) || (fields >> extra)) {
            throw ScriptError(where + "expected '<seconds> <x> <y>', got '" + line + "'");
        }
        if (!std::isfinite(time) || time < 0.0) {
            throw ScriptError(where + "the time must be 0 or more seconds");
        }
        // The edges count as inside: x equal to `width` passes.
        if (!std::isfinite(x) || !std::isfinite(y) || x < 0.0 || y < 0.0 || x > width ||
            y > height) {
            std::ostringstream msg;
            msg << where << "the tap (" << x << ", " << y << ") lies outside the " << width << " x "
                << height << " screen";
            throw ScriptError(msg.str());
        }
        taps.push_back({time, static_cast<float>(x), static_cast<float>(y)});
    }
    std::stable_sort(taps.begin(), taps.end(),
                     [](const ScriptedTap& a, const ScriptedTap& b) { return a.time < b.time; });
    return taps;
}

}  // namespace app
