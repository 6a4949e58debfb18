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
// WriteRecord(JsonWriter&, record) writes the text straight into a reused buffer; the save
// path uses it. WriteRecord(record) gives the same as a Json value.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/save/JsonWriter.h"

namespace engine {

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

// ---- writing ----
//
// A record is written as Json::dump() writes the object of its fields: members sorted by
// name (byte order), maps by key text, so the bytes stay those of saves written before.

// The positions of T's fields in the order of their names.
template <Record T>
constexpr auto SortedFieldOrder() {
    constexpr auto fields = T::Fields();
    constexpr std::size_t count = std::tuple_size_v<decltype(fields)>;
    auto names = std::apply(
        [](const auto&... field) { return std::array<std::string_view, count>{field.name...}; },
        fields);
    std::array<std::size_t, count> order{};
    for (std::size_t i = 0; i < count; ++i)
        order[i] = i;
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && names[order[j]] < names[order[j - 1]]; --j)
            std::swap(order[j], order[j - 1]);
    for (std::size_t i = 1; i < count; ++i)
        if (names[order[i]] == names[order[i - 1]]) throw "two fields of one record share a name";
    return order;
}

template <class V>
void WriteValue(JsonWriter& out, const V& value);

// Writes the members of `record` into `out`, one per field of its list.
template <Record T>
void WriteRecord(JsonWriter& out, const T& record) {
    static constexpr auto fields = T::Fields();
    static constexpr auto order = SortedFieldOrder<T>();
    out.BeginObject();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((out.Key(std::get<order[I]>(fields).name),
          WriteValue(out, record.*(std::get<order[I]>(fields).member))),
         ...);
    }
    (std::make_index_sequence<order.size()>{});
    out.EndObject();
}

// The decimal text of an int (or enumeration) map key.
struct IntKeyText {
    char digits[24];
    std::size_t size;
    explicit IntKeyText(std::int64_t key) {
        size = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, key).ptr -
                                        digits);
    }
    std::string_view view() const { return {digits, size}; }
};

// Writes a map keyed by int or enumeration: members in the order of the keys' text ("10"
// before "2"), as Json orders them; picked one by one so no list of keys is built.
template <class M>
void WriteIntKeyedMap(JsonWriter& out, const M& members) {
    auto text = [](const auto& key) { return IntKeyText(static_cast<std::int64_t>(key)); };
    out.BeginObject();
    const typename M::value_type* last = nullptr;
    for (std::size_t written = 0; written < members.size(); ++written) {
        const typename M::value_type* next = nullptr;
        for (const auto& member : members) {
            IntKeyText key = text(member.first);
            if (last && key.view() <= text(last->first).view()) continue;
            if (!next || key.view() < text(next->first).view()) next = &member;
        }
        out.Key(text(next->first).view());
        WriteValue(out, next->second);
        last = next;
    }
    out.EndObject();
}

template <class V>
void WriteValue(JsonWriter& out, const V& value) {
    if constexpr (Record<V>) {
        WriteRecord(out, value);
    } else if constexpr (std::is_same_v<V, Vec2>) {
        out.BeginObject();
        out.Key("x");
        out.Float(value.x);
        out.Key("y");
        out.Float(value.y);
        out.EndObject();
    } else if constexpr (IsStdOptional<V>::value) {
        if (value)
            WriteValue(out, *value);
        else
            out.Null();
    } else if constexpr (IsStdVector<V>::value) {
        out.BeginArray();
        for (const auto& item : value)
            WriteValue(out, item);
        out.EndArray();
    } else if constexpr (IsStdMap<V>::value) {
        using Key = typename V::key_type;
        if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
            WriteIntKeyedMap(out, value);
        } else {
            // Json keeps its members in std::string order; a map in another order would not
            // give its bytes.
            static_assert(std::is_same_v<typename V::key_compare, std::less<>> ||
                              std::is_same_v<typename V::key_compare, std::less<Key>>,
                          "a stored map keeps its keys in std::less order");
            out.BeginObject();
            for (const auto& [key, item] : value) {
                out.Key(key);
                WriteValue(out, item);
            }
            out.EndObject();
        }
    } else if constexpr (std::is_same_v<V, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_enum_v<V>) {
        out.Int(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<V>) {
        out.Int(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        out.Float(value);
    } else {
        out.String(value);
    }
}

// The text of `record` appended to `out`.
template <Record T>
void WriteRecord(std::string& out, const T& record) {
    JsonWriter writer(out);
    WriteRecord(writer, record);
}

// The JSON object of `record` (for checks and tools; the save writes text, above).
template <Record T>
Json WriteRecord(const T& record) {
    std::string text;
    WriteRecord(text, record);
    return Json::parse(text);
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

// An enumeration stored as its number; its names (for messages) come from EnumNames(E),
// found next to the enumeration.
template <class E>
requires std::is_enum_v<E>
void ReadValue(const JsonIn& in, E& out) {
    out = static_cast<E>(in.AsEnum(EnumNames(E{})));
}

// A member name that is an integer as the game writes it (decimal, no sign but '-', no
// leading zeros): the key of an int-keyed map.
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
        if constexpr (std::is_integral_v<K> || std::is_enum_v<K>)
            out.emplace(static_cast<K>(ReadIntKey(value, key)), std::move(item));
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

// Reads `in` into `out`, each integer it holds checked against [min, max].
template <class V>
void ReadBounded(const JsonIn& in, V& out, std::int64_t min, std::int64_t max) {
    if constexpr (std::is_same_v<V, int>) {
        // An int holds no more than its range, whatever the bounds.
        out = static_cast<int>(
            in.AsInt64In(std::max<std::int64_t>(min, std::numeric_limits<int>::min()),
                         std::min<std::int64_t>(max, std::numeric_limits<int>::max())));
    } else if constexpr (std::is_same_v<V, std::int64_t>) {
        out = in.AsInt64In(min, max);
    } else if constexpr (IsStdOptional<V>::value) {
        if (in.raw().is_null()) {
            out.reset();
            return;
        }
        typename V::value_type item{};
        ReadBounded(in, item, min, max);
        out = std::move(item);
    } else if constexpr (IsStdVector<V>::value) {
        out.clear();
        in.ForEach([&](const JsonIn& value) {
            typename V::value_type item{};
            ReadBounded(value, item, min, max);
            out.push_back(std::move(item));
        });
    } else if constexpr (IsStdMap<V>::value) {
        using K = typename V::key_type;
        out.clear();
        in.ForEachMember([&](const std::string& key, const JsonIn& value) {
            typename V::mapped_type item{};
            ReadBounded(value, item, min, max);
            if constexpr (std::is_integral_v<K> || std::is_enum_v<K>)
                out.emplace(static_cast<K>(ReadIntKey(value, key)), std::move(item));
            else
                out.emplace(key, std::move(item));
        });
    }
}

template <class Owner, class M, class T>
void ReadRecordField(const JsonIn& in, const RecordField<Owner, M>& field, T& record) {
    M& value = record.*(field.member);
    std::optional<JsonIn> member;
    if (field.rule == FieldRule::Added)
        member = in.Optional(field.name);
    else
        member = in[field.name];
    if (!member) return;
    if constexpr (IsStdVector<M>::value) {
        if (field.rule == FieldRule::LenientList) {
            ReadLenientList(*member, value);
            return;
        }
    }
    if constexpr (IsBoundable<M>::value) {
        if (field.bounded()) {
            ReadBounded(*member, value, field.min, field.max);
            return;
        }
    }
    ReadValue(*member, value);
}

// Reads every field of the list into `out`, over the values it already holds. A record with
// `void OnRead(const JsonIn& in)` has it called next: it checks what no single field can say
// (a map's key against its entry) and throws ContentError, or fills a field from the record's
// place.
template <Record T>
void ReadValue(const JsonIn& in, T& out) {
    if (!in.IsObject()) in.Fail("an object");
    std::apply([&](const auto&... field) { (ReadRecordField(in, field, out), ...); }, T::Fields());
    if constexpr (requires { out.OnRead(in); }) out.OnRead(in);
}

// A record read from `in`, starting from a default-constructed T.
template <Record T>
T ReadRecord(const JsonIn& in) {
    T record{};
    ReadValue(in, record);
    return record;
}

}  // namespace engine
