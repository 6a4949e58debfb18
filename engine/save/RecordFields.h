// Reading the fields of a saved record. A record keeps the value of a field that is absent
// from the file (a save made before the field existed); a field that is present with the wrong
// type is a damaged record and throws ContentError naming the file, the path and the expected
// type.
//
//   PlayerDbo p;
//   ReadField(in, "gold", p.gold);   // keeps 100 when "gold" is absent
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"

namespace engine {

inline void ReadValue(const JsonIn& in, int& out) {
    out = in.AsInt();
}
inline void ReadValue(const JsonIn& in, std::int64_t& out) {
    out = in.AsInt64();
}
inline void ReadValue(const JsonIn& in, bool& out) {
    out = in.AsBool();
}
inline void ReadValue(const JsonIn& in, float& out) {
    out = in.AsFloat();
}
inline void ReadValue(const JsonIn& in, std::string& out) {
    out = in.AsString();
}
inline void ReadValue(const JsonIn& in, Vec2& out) {
    out.x = in["x"].AsFloat();
    out.y = in["y"].AsFloat();
}

template <class T>
void ReadValue(const JsonIn& in, std::map<std::string, T>& out) {
    out.clear();
    in.ForEachMember([&](const std::string& key, const JsonIn& value) {
        T item{};
        ReadValue(value, item);
        out.emplace(key, std::move(item));
    });
}

template <class T>
void ReadValue(const JsonIn& in, std::vector<T>& out) {
    out.clear();
    in.ForEach([&](const JsonIn& value) {
        T item{};
        ReadValue(value, item);
        out.push_back(std::move(item));
    });
}

// Reads member `key` of the record `in` into `out` when present.
template <class T>
void ReadField(const JsonIn& in, std::string_view key, T& out) {
    if (auto member = in.Optional(key)) ReadValue(*member, out);
}

// The JSON form of a 2D vector, {"x": .., "y": ..}.
inline Json ToJson(Vec2 v) {
    return Json{{"x", v.x}, {"y", v.y}};
}

}  // namespace engine
