// Validated reading of JSON content. A JsonIn is a view of one value that knows its file and
// its path inside the file, so every error names both and what was expected:
//   assets/Profiles/GameGeneralSettings.json: /channelType: expected an integer 0..4, found "x"
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

// Thrown for content that is missing, malformed or not what the reader expected.
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class JsonIn {
  public:
    JsonIn(const Json& value, std::string file, std::string path = "")
        : _value(&value), _file(std::move(file)), _path(std::move(path)) {}

    const Json& raw() const { return *_value; }
    const std::string& file() const { return _file; }
    // The JSON pointer of this value ("" for the document).
    const std::string& path() const { return _path; }

    bool IsObject() const { return _value->is_object(); }
    bool IsArray() const { return _value->is_array(); }
    bool Has(std::string_view key) const;

    // The member `key` of this object; fails when this is no object or the member is missing.
    JsonIn operator[](std::string_view key) const;
    // The member `key`, or nothing when absent (fails when this is no object).
    std::optional<JsonIn> Optional(std::string_view key) const;
    // Element `index` of this array.
    JsonIn At(std::size_t index) const;
    // Number of elements of this array (fails when it is no array).
    std::size_t Size() const;
    // Calls `fn` with each element of this array.
    void ForEach(const std::function<void(const JsonIn&)>& fn) const;
    // Calls `fn` with each member of this object, in file order.
    void ForEachMember(const std::function<void(const std::string&, const JsonIn&)>& fn) const;

    bool AsBool() const;
    std::int64_t AsInt64() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const;
    std::string AsString() const;
    // An integer in [min, max].
    int AsIntIn(int min, int max) const;
    std::int64_t AsInt64In(std::int64_t min, std::int64_t max) const;
    // An enumeration stored as its number: one of `names`' indices (names only for messages).
    int AsEnum(std::initializer_list<std::string_view> names) const;

    // Shortcuts for a required member.
    bool Bool(std::string_view key) const { return (*this)[key].AsBool(); }
    int Int(std::string_view key) const { return (*this)[key].AsInt(); }
    std::int64_t Int64(std::string_view key) const { return (*this)[key].AsInt64(); }
    float Float(std::string_view key) const { return (*this)[key].AsFloat(); }
    double Double(std::string_view key) const { return (*this)[key].AsDouble(); }
    std::string String(std::string_view key) const { return (*this)[key].AsString(); }

    // Throws a ContentError "file: path: expected <what>, found <value>".
    [[noreturn]] void Fail(std::string_view expected) const;

  private:
    const Json* _value;
    std::string _file;
    std::string _path;
};

// `key` as one token of a JSON pointer: "~" becomes "~0" and "/" becomes "~1".
std::string JsonPointerToken(std::string_view key);

// Deepest nesting of arrays and objects a file may have; far above what any real content or
// save needs, far below what would exhaust the stack of the recursive copy and dump.
inline constexpr int kMaxJsonDepth = 256;

// Parses `text`. A syntax error, nesting deeper than kMaxJsonDepth or a number out of the range
// of a double becomes a ContentError naming `file`, the line and column (and the path of the
// value for a number):
//   assets/config/GameBagConfig.json:4:20: /bagCells/0/price: the number 1e400 is out of range
// The nesting is measured before parsing, without recursion.
Json ParseJson(std::string_view text, const std::string& file);

}  // namespace engine
