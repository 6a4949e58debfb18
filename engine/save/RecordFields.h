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
// from a default-constructed record. Every field is written every time, so a stored record
// without one of its fields lost it and is damaged (a record absent from the file as a whole is
// a save made before the record existed; its owner gives the defaults). Only an AddedField, one
// the record gained after saves without it were made, keeps its default when absent. A field
// present with the wrong shape or outside its bounds is a damaged record and throws
// ContentError naming the file, the path (record key and field, e.g. "/KeyPlayerDBO/gold") and
// what was expected. A LenientListField is a list whose entries are read one by one: an entry
// that does not read is left out, and only a list of the wrong shape as a whole is damage (its
// owner finds and reports the entries it lacks).
//
// .Within(min, max) bounds the integers a field holds (an int or int64, or each one in a list,
// map or optional of them), so a stored number always has the range its use can bear;
// TimeField is an int64 of Unix seconds within the clock's range. Field types: int, int64,
// bool, float, std::string, Vec2 ({"x", "y"}), an enumeration (its number), another record, and
// std::vector, std::optional (null when empty) and std::map keyed by string, int or
// enumeration (the member names' decimal text) of those.
//
// This header holds the field lists' vocabulary only, so a record's header stays free of the
// JSON library; the reading and writing (WriteRecord, ReadRecord) are in RecordIO.h, included
// by the files that read or write records.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/Clock.h"

namespace engine {

// The view of a stored record that a record's OnRead check takes (engine/Json.h).
class JsonIn;

// How a field is read: see the top of this file.
enum class FieldRule { Written, Added, LenientList };

// The integers a field may hold when it has no bounds of its own.
inline constexpr std::int64_t kNoLow = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t kNoHigh = std::numeric_limits<std::int64_t>::max();
// The latest Unix second a stored time may name (the clock's range).
inline constexpr std::int64_t kLatestStoredSecond = static_cast<std::int64_t>(kLatestClockSeconds);

// An integer, or a list, map or optional of such: what bounds apply to.
template <class V>
struct IsBoundable : std::bool_constant<std::is_same_v<V, int> || std::is_same_v<V, std::int64_t>> {
};
template <class T>
struct IsBoundable<std::optional<T>> : IsBoundable<T> {};
template <class T, class A>
struct IsBoundable<std::vector<T, A>> : IsBoundable<T> {};
template <class K, class T, class C, class A>
struct IsBoundable<std::map<K, T, C, A>> : IsBoundable<T> {};

// One field of a record: its name in the file and the member that holds it. The member may
// belong to a base of the record.
template <class Owner, class M>
struct RecordField {
    std::string_view name;
    M Owner::*member;
    FieldRule rule;
    std::int64_t min = kNoLow;  // the bounds of the integers the field holds
    std::int64_t max = kNoHigh;

    // The same field, whose integers must lie in [low, high].
    constexpr RecordField Within(std::int64_t low, std::int64_t high) const {
        static_assert(IsBoundable<M>::value, "bounds apply to integers and lists or maps of them");
        RecordField bounded = *this;
        bounded.min = low;
        bounded.max = high;
        return bounded;
    }
    constexpr bool bounded() const { return min != kNoLow || max != kNoHigh; }
};

// A field the record always writes: a stored record without it is damaged.
template <class Owner, class M>
constexpr RecordField<Owner, M> Field(std::string_view name, M Owner::*member) {
    return {name, member, FieldRule::Written};
}

// A field the record gained after saves without it were made: absent, it keeps its default.
template <class Owner, class M>
constexpr RecordField<Owner, M> AddedField(std::string_view name, M Owner::*member) {
    return {name, member, FieldRule::Added};
}

// An int field that must lie in [min, max].
template <class Owner>
constexpr RecordField<Owner, int> RangedField(std::string_view name, int Owner::*member, int min,
                                              int max) {
    return Field(name, member).Within(min, max);
}

// Unix seconds within the clock's range (0 = none).
template <class Owner>
constexpr RecordField<Owner, std::int64_t> TimeField(std::string_view name,
                                                     std::int64_t Owner::*member) {
    return Field(name, member).Within(0, kLatestStoredSecond);
}

// A list field whose entries that do not read are left out.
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

}  // namespace engine
