/*
 * Checks and converts single JSON values for the level records' from_json and to_json functions. A
 * failed check throws LevelFormatError; the readers that know the key put it in the path, so the
 * message names the value at fault. An absent key is no error and leaves the target as it was.
 */
#include "game/state/LevelJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game::level_json {

std::string Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "the integer " + value.dump();
        case Json::value_t::number_float:
            return "the number " + value.dump();
        default:
            return "a value of another kind";
    }
}

// The path is left empty because the value's place is known only to the caller, who can add it
// with Within.
void RequireObject(const Json& value) {
    if (!value.is_object()) {
        throw LevelFormatError("", "expected an object, found " + Describe(value));
    }
}

int ToInt(const Json& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // The library also reports unsigned values as integers, so this test comes first and keeps
    // large ones out of the signed conversion. 2147483648 is refused as out of range, and 7.0 is
    // refused as not an integer.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(kMax)) {
            return static_cast<int>(v);
        }
    } else if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= kMin && v <= kMax) {
            return static_cast<int>(v);
        }
    } else {
        throw LevelFormatError("", "expected an integer, found " + Describe(value));
    }
    throw LevelFormatError("", "the integer " + value.dump() + " is out of range");
}

void ReadInt(const Json& object, const char* key, int& out) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    try {
        out = ToInt(*it);
    } catch (const LevelFormatError& e) {
        throw e.Within(key);
    }
}

void ReadFloat(const Json& object, const char* key, float& out) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    // Integers pass too, so 2 reads as 2.0; null and strings do not.
    if (!it->is_number()) {
        throw LevelFormatError(key, "expected a number, found " + Describe(*it));
    }
    const double v = it->get<double>();
    // Checked before the cast, because converting a double beyond the float range is undefined.
    if (std::abs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw LevelFormatError(key, "the number " + it->dump() + " is out of range");
    }
    out = static_cast<float>(v);
}

// Goes through the shortest text that identifies the float, so 0.1f is written as 0.1; a direct
// cast to double would write 0.10000000149011612.
Json FloatValue(float value) {
    if (!std::isfinite(value)) {
        return nullptr;  // JSON has no infinities; a later read rejects the null
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

}  // namespace game::level_json
