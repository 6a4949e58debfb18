// Reading and writing records by their field lists (RecordFields.h):
//
//   engine::Json j = engine::WriteRecord(dbo);      // {"localVer": "0.0.2"}
//   auto dbo = engine::ReadRecord<AppDbo>(in);       // throws ContentError on a wrong shape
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

#include "engine/Json.h"
#include "engine/Vec.h"
#include "engine/save/JsonWriter.h"
#include "engine/save/RecordFields.h"

namespace engine {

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
