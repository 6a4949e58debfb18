/*
 * Turns parsed JSON values into checked C++ values, or throws a ContentError that says where and
 * why. Stepping into a member or element makes a new view with a longer path over the same
 * document, so the document must outlive its views. The typed readers check kind and range before
 * converting and report a mismatch through Fail.
 */
#include "engine/Json.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

std::string Describe(const Json& v) {
    std::string text = v.dump();
    // Keeps messages short: a text of 61 bytes becomes 57 plus three dots, while one of 60 stays
    // whole.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

}  // namespace

// Works in one pass, so the "~" it writes is not escaped again: "a/b~" becomes "a~1b~0".
std::string JsonPointerToken(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Answers false for a value that is no object, where Optional would throw. A member holding null
// counts as present in both.
bool JsonIn::Has(std::string_view key) const {
    return _value->is_object() && _value->contains(key);
}

JsonIn JsonIn::operator[](std::string_view key) const {
    if (!_value->is_object()) Fail("an object with the member \"" + std::string(key) + "\"");
    auto it = _value->find(key);
    if (it == _value->end()) {
        // Thrown directly, since the message names the absent key instead of a found value.
        throw ContentError(_file + ": " + (_path.empty() ? "/" : _path) + ": missing member \"" +
                           std::string(key) + "\"");
    }
    return JsonIn(*it, _file, _path + "/" + JsonPointerToken(key));
}

std::optional<JsonIn> JsonIn::Optional(std::string_view key) const {
    if (!_value->is_object()) Fail("an object");
    auto it = _value->find(key);
    if (it == _value->end()) return std::nullopt;
    return JsonIn(*it, _file, _path + "/" + JsonPointerToken(key));
}

JsonIn JsonIn::At(std::size_t index) const {
    if (!_value->is_array()) Fail("an array");
    // The const operator[] of the library does not check the index itself. Index 3 in an array of
    // three asks for "at least 4 elements".
    if (index >= _value->size())
        Fail("an array with at least " + std::to_string(index + 1) + " elements");
    return JsonIn((*_value)[index], _file, _path + "/" + std::to_string(index));
}

std::size_t JsonIn::Size() const {
    if (!_value->is_array()) Fail("an array");
    return _value->size();
}

void JsonIn::ForEach(const std::function<void(const JsonIn&)>& fn) const {
    std::size_t n = Size();
    for (std::size_t i = 0; i < n; ++i)
        fn(At(i));
}

void JsonIn::ForEachMember(const std::function<void(const std::string&, const JsonIn&)>& fn) const {
    if (!_value->is_object()) Fail("an object");
    for (auto it = _value->begin(); it != _value->end(); ++it)
        fn(it.key(), JsonIn(it.value(), _file, _path + "/" + JsonPointerToken(it.key())));
}

bool JsonIn::AsBool() const {
    if (!_value->is_boolean()) Fail("true or false");
    return _value->get<bool>();
}

std::int64_t JsonIn::AsInt64() const {
    // Comes first because is_number_integer is also true for unsigned values, and one above
    // INT64_MAX would wrap to a negative number.
    if (_value->is_number_unsigned() &&
        _value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        Fail("an integer in the 64-bit range");
    if (_value->is_number_integer()) return _value->get<std::int64_t>();
    if (_value->is_number_float()) {
        double d = _value->get<double>();
        // Whole floats such as 3.0 or 1e3 are accepted, 2.5 is not. The bound stays below 2^53, up
        // to which a double holds every integer exactly.
        if (std::floor(d) == d && std::abs(d) < 9e15) return static_cast<std::int64_t>(d);
    }
    Fail("an integer");
}

int JsonIn::AsInt() const {
    std::int64_t v = AsInt64();
    // Checked before the cast, which would otherwise silently change a value such as 3000000000.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Fail("an integer in the 32-bit range");
    return static_cast<int>(v);
}

double JsonIn::AsDouble() const {
    if (!_value->is_number()) Fail("a number");
    return _value->get<double>();
}

float JsonIn::AsFloat() const {
    double v = AsDouble();
    // Tested as a double, because converting a value beyond the float range, such as 1e39, is
    // undefined.
    if (std::abs(v) > std::numeric_limits<float>::max()) Fail("a number in the range of a float");
    return static_cast<float>(v);
}

std::string JsonIn::AsString() const {
    if (!_value->is_string()) Fail("a string");
    return _value->get<std::string>();
}

int JsonIn::AsIntIn(int min, int max) const {
    // Stricter than AsInt: 3.0 is refused here, even when 3 is in range.
    if (!_value->is_number_integer())
        Fail("an integer " + std::to_string(min) + ".." + std::to_string(max));
    int v = AsInt();
    if (v < min || v > max) Fail("an integer " + std::to_string(min) + ".." + std::to_string(max));
    return v;
}

std::int64_t JsonIn::AsInt64In(std::int64_t min, std::int64_t max) const {
    // Built before the checks because all three failures share this text.
    const std::string range = "an integer " + std::to_string(min) + ".." + std::to_string(max);
    if (!_value->is_number_integer()) Fail(range);
    if (_value->is_number_unsigned() &&
        _value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        Fail(range);
    std::int64_t v = _value->get<std::int64_t>();
    if (v < min || v > max) Fail(range);
    return v;
}

// For the names "off" and "on" the message lists "0 (off), 1 (on)", and only 0 and 1 pass.
int JsonIn::AsEnum(std::initializer_list<std::string_view> names) const {
    std::string list;
    int i = 0;
    for (auto n : names) {
        if (!list.empty()) list += ", ";
        list += std::to_string(i++) + " (" + std::string(n) + ")";
    }
    if (!_value->is_number_integer()) Fail("one of " + list);
    auto v = _value->get<std::int64_t>();
    // An unsigned value above INT64_MAX turns negative in the conversion and is refused here too.
    if (v < 0 || v >= static_cast<std::int64_t>(names.size())) Fail("one of " + list);
    return static_cast<int>(v);
}

// Does not return, so callers need no return after it. An empty path, the document itself, is
// shown as "/".
void JsonIn::Fail(std::string_view expected) const {
    throw ContentError(_file + ": " + (_path.empty() ? "/" : _path) + ": expected " +
                       std::string(expected) + ", found " + Describe(*_value));
}

}  // namespace engine
