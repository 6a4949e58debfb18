// The fields of a saved record, listed once and read and written by one mechanism. A record
// type names its fields in a static Fields() function; WriteRecord and ReadRecord walk that
// list, so a field is spelled in one place:
//
//   struct AppDbo {
//       std::string localVer;
//       static constexpr auto Fields() {
//           return std::tuple{engine::Field("localVer", &AppDbo::localVer)};
//       }
//   };
//   engine::Json j = engine::WriteRecord(dbo);      // {"localVer": "0.0.2"}
//   auto dbo = engine::ReadRecord<AppDbo>(in);       // throws ContentError on a wrong shape
//
// Writing gives one JSON object with a member per field, by the field's name. Reading starts
// from a default-constructed record: a field absent from the file keeps its default (a save
// made before the field existed) unless it is a RequiredField; a field present with the wrong
// shape is a damaged record and throws ContentError naming the file, the path (record key and
// field, e.g. "/KeyPlayerDBO/gold") and what was expected. A LenientListField is a list whose
// entries are read one by one: an entry that does not read is left out, and only a list of the
// wrong shape as a whole is damage (its owner finds and reports the entries it lacks).
//
// RangedField bounds an int field. Field types: int, int64, bool, float, std::string, Vec2 ({"x",
// "y"}), another record, and std::vector, std::optional (null when empty) and std::map keyed by
// string or int (int keys are the member names' decimal text) of those.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"

namespace engine {

// How a field is read: see the top of this file.
enum class FieldRule { Optional, Required, LenientList };

// One field of a record: its name in the file and the member that holds it. The member may
// belong to a base of the record.
template <class Owner, class M>
struct RecordField {
    std::string_view name;
    M Owner::*member;
    FieldRule rule;
    int min = std::numeric_limits<int>::min();  // the bounds of an int field
    int max = std::numeric_limits<int>::max();
};

// A field that keeps its default when absent from the file.
template <class Owner, class M>
constexpr RecordField<Owner, M> Field(std::string_view name, M Owner::*member) {
    return {name, member, FieldRule::Optional};
}

// A field whose absence makes the record damaged.
template <class Owner, class M>
constexpr RecordField<Owner, M> RequiredField(std::string_view name, M Owner::*member) {
    return {name, member, FieldRule::Required};
}

// An int field (absent: kept) that must lie in [min, max].
template <class Owner>
constexpr RecordField<Owner, int> RangedField(std::string_view name, int Owner::*member, int min,
                                              int max) {
    return {name, member, FieldRule::Optional, min, max};
}

// A list field (absent: kept) whose entries that do not read are left out.
template <class Owner, class T, class A>
constexpr RecordField<Owner, std::vector<T, A>> LenientListField(std::string_view name,
                                                                 std::vector<T, A> Owner::*member) {
    return {name, member, FieldRule::LenientList};
}

// A type with a field list: static Fields() returning a tuple of RecordField.
template <class T>
concept Record = requires {
    T::Fields();
};

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStdMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsStdMap<std::map<K, V, C, A>> : std::true_type {};

// ---- writing ----

template <class V>
Json WriteValue(const V& value);

// The JSON object of `record`: a member per field of its list.
template <Record T>
Json WriteRecord(const T& record) {
    Json out = Json::object();
    std::apply(
        [&](const auto&... field) {
            ((out[std::string(field.name)] = WriteValue(record.*(field.member))), ...);
        },
        T::Fields());
    return out;
}

template <class V>
Json WriteValue(const V& value) {
    if constexpr (Record<V>) {
        return WriteRecord(value);
    } else if constexpr (std::is_same_v<V, Vec2>) {
        return Json{{"x", value.x}, {"y", value.y}};
    } else if constexpr (IsStdOptional<V>::value) {
        return value ? WriteValue(*value) : Json();
    } else if constexpr (IsStdVector<V>::value) {
        Json list = Json::array();
        for (const auto& item : value)
            list.push_back(WriteValue(item));
        return list;
    } else if constexpr (IsStdMap<V>::value) {
        Json members = Json::object();
        for (const auto& [key, item] : value) {
            if constexpr (std::is_integral_v<typename V::key_type>)
                members[std::to_string(key)] = WriteValue(item);
            else
                members[std::string(key)] = WriteValue(item);
        }
        return members;
    } else {
        return Json(value);
    }
}

// The JSON form of a 2D vector, {"x": .., "y": ..}.
inline Json ToJson(Vec2 v) {
    return WriteValue(v);
}

// ---- reading ----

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

// A member name that is a whole decimal integer (the key of an int-keyed map).
int ReadIntKey(const JsonIn& value, const std::string& key);

template <Record T>
void ReadValue(const JsonIn& in, T& out);

template <class T>
void ReadValue(const JsonIn& in, std::optional<T>& out) {
    if (in.raw().is_null()) {
        out.reset();
        return;
    }
    T item{};
    ReadValue(in, item);
    out = std::move(item);
}

template <class K, class T, class C, class A>
void ReadValue(const JsonIn& in, std::map<K, T, C, A>& out) {
    out.clear();
    in.ForEachMember([&](const std::string& key, const JsonIn& value) {
        T item{};
        ReadValue(value, item);
        if constexpr (std::is_integral_v<K>)
            out.emplace(ReadIntKey(value, key), std::move(item));
        else
            out.emplace(key, std::move(item));
    });
}

template <class T, class A>
void ReadValue(const JsonIn& in, std::vector<T, A>& out) {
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

// Reads the entries of the list `in` that read; leaves out the others.
template <class T, class A>
void ReadLenientList(const JsonIn& in, std::vector<T, A>& out) {
    out.clear();
    in.ForEach([&](const JsonIn& value) {
        T item{};
        try {
            ReadValue(value, item);
        } catch (const ContentError&) {
            return;
        }
        out.push_back(std::move(item));
    });
}

template <class Owner, class M, class T>
void ReadRecordField(const JsonIn& in, const RecordField<Owner, M>& field, T& record) {
    M& value = record.*(field.member);
    if (field.rule == FieldRule::Required) {
        ReadValue(in[field.name], value);
        return;
    }
    auto member = in.Optional(field.name);
    if (!member) return;
    if constexpr (std::is_same_v<M, int>) {
        if (field.min != std::numeric_limits<int>::min() ||
            field.max != std::numeric_limits<int>::max()) {
            value = member->AsIntIn(field.min, field.max);
            return;
        }
    }
    if constexpr (IsStdVector<M>::value) {
        if (field.rule == FieldRule::LenientList) {
            ReadLenientList(*member, value);
            return;
        }
    }
    ReadValue(*member, value);
}

// Reads every field of the list into `out`, over the values it already holds.
template <Record T>
void ReadValue(const JsonIn& in, T& out) {
    if (!in.IsObject()) in.Fail("an object");
    std::apply([&](const auto&... field) { (ReadRecordField(in, field, out), ...); }, T::Fields());
}

// A record read from `in`, starting from a default-constructed T.
template <Record T>
T ReadRecord(const JsonIn& in) {
    T record{};
    ReadValue(in, record);
    return record;
}

}  // namespace engine
