#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/state/LevelFormatError.h"

// The strict reading and the writing shared by the level records' JSON mapping. Integers must
// be JSON integers within int, the float any JSON number, lists JSON arrays or null (null and
// a missing key both leave a list absent), records JSON objects; anything else throws
// LevelFormatError. Keys the records do not know are ignored.
namespace game::level_json {

using Json = nlohmann::ordered_json;

// "a string", "an array", "null", ...
std::string Describe(const Json& value);

// Throws unless `value` is an object.
void RequireObject(const Json& value);

int ToInt(const Json& value);

// A present key overwrites `out`; a missing key leaves it.
void ReadInt(const Json& object, const char* key, int& out);
void ReadFloat(const Json& object, const char* key, float& out);

// The float as the shortest decimal that reads back as the same float.
Json FloatValue(float value);

template <class T>
T ReadElement(const Json& value) {
    if constexpr (std::is_same_v<T, int>) {
        return ToInt(value);
    } else {
        RequireObject(value);
        T element{};
        value.get_to(element);
        return element;
    }
}

template <class T>
void ReadList(const Json& object, const char* key, std::optional<std::vector<T>>& out) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        out.reset();
        return;
    }
    if (!it->is_array()) {
        throw LevelFormatError(key, "expected an array, found " + Describe(*it));
    }
    std::vector<T> list;
    list.reserve(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        try {
            list.push_back(ReadElement<T>((*it)[i]));
        } catch (const LevelFormatError& e) {
            throw e.Within(std::string(key) + "[" + std::to_string(i) + "]");
        }
    }
    out = std::move(list);
}

// An absent list is written as null, so that it reads back absent.
template <class T>
Json ListValue(const std::optional<std::vector<T>>& list) {
    if (!list) {
        return nullptr;
    }
    Json array = Json::array();
    for (const T& element : *list) {
        array.push_back(Json(element));
    }
    return array;
}

}  // namespace game::level_json
