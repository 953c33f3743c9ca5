/*
 * Turns a level record into JSON text by walking its converted form instead of dumping it whole.
 * Write lays out the top level and splits the two long lists; Inline recurses through the other
 * values and through the list entries, putting each on one line.
 */
#include "tools/LevelFileText.h"

#include "game/state/LevelJson.h"

namespace tools {

namespace {

using game::level_json::Json;

// On one line, with a space after every comma and colon.
std::string Inline(const Json& value) {
    if (value.is_object()) {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, element] : value.items()) {
            // Dumping the key as a JSON string adds its quotes and escapes.
            out += (first ? "" : ", ") + Json(key).dump() + ": " + Inline(element);
            first = false;
        }
        return out + "}";
    }
    if (value.is_array()) {
        std::string out = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += (i == 0 ? "" : ", ") + Inline(value[i]);
        }
        return out + "]";
    }
    return value.dump();
}

}  // namespace

std::string LevelFileText::Write(const game::WrapperLevelData& level) {
    const Json j = level;
    std::string out = "{\n";
    bool first = true;
    for (const auto& [key, value] : j.items()) {
        out += first ? "" : ",\n";
        first = false;
        out += "  " + Json(key).dump() + ": ";
        // An empty or null list stays on the key's own line, as [] or null.
        const bool longList =
            (key == "GridDatas" || key == "BlockDatas") && value.is_array() && !value.empty();
        if (!longList) {
            out += Inline(value);
            continue;
        }
        out += "[\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            // JSON allows no comma after the last element.
            out += "    " + Inline(value[i]) + (i + 1 < value.size() ? ",\n" : "\n");
        }
        out += "  ]";
    }
    return out + "\n}\n";
}

}  // namespace tools
