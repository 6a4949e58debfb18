#include "engine/Json.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

std::string Describe(const Json& v) {
    std::string text = v.dump();
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

}  // namespace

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

bool JsonIn::Has(std::string_view key) const {
    return value_->is_object() && value_->contains(key);
}

JsonIn JsonIn::operator[](std::string_view key) const {
    if (!value_->is_object()) Fail("an object with the member \"" + std::string(key) + "\"");
    auto it = value_->find(key);
    if (it == value_->end()) {
        throw ContentError(file_ + ": " + (path_.empty() ? "/" : path_) + ": missing member \"" +
                           std::string(key) + "\"");
    }
    return JsonIn(*it, file_, path_ + "/" + JsonPointerToken(key));
}

std::optional<JsonIn> JsonIn::Optional(std::string_view key) const {
    if (!value_->is_object()) Fail("an object");
    auto it = value_->find(key);
    if (it == value_->end()) return std::nullopt;
    return JsonIn(*it, file_, path_ + "/" + JsonPointerToken(key));
}

JsonIn JsonIn::At(std::size_t index) const {
    if (!value_->is_array()) Fail("an array");
    if (index >= value_->size())
        Fail("an array with at least " + std::to_string(index + 1) + " elements");
    return JsonIn((*value_)[index], file_, path_ + "/" + std::to_string(index));
}

std::size_t JsonIn::Size() const {
    if (!value_->is_array()) Fail("an array");
    return value_->size();
}

void JsonIn::ForEach(const std::function<void(const JsonIn&)>& fn) const {
    std::size_t n = Size();
    for (std::size_t i = 0; i < n; ++i)
        fn(At(i));
}

void JsonIn::ForEachMember(const std::function<void(const std::string&, const JsonIn&)>& fn) const {
    if (!value_->is_object()) Fail("an object");
    for (auto it = value_->begin(); it != value_->end(); ++it)
        fn(it.key(), JsonIn(it.value(), file_, path_ + "/" + JsonPointerToken(it.key())));
}

bool JsonIn::AsBool() const {
    if (!value_->is_boolean()) Fail("true or false");
    return value_->get<bool>();
}

std::int64_t JsonIn::AsInt64() const {
    if (value_->is_number_unsigned() &&
        value_->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        Fail("an integer in the 64-bit range");
    if (value_->is_number_integer()) return value_->get<std::int64_t>();
    if (value_->is_number_float()) {
        double d = value_->get<double>();
        if (std::floor(d) == d && std::abs(d) < 9e15) return static_cast<std::int64_t>(d);
    }
    Fail("an integer");
}

int JsonIn::AsInt() const {
    std::int64_t v = AsInt64();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Fail("an integer in the 32-bit range");
    return static_cast<int>(v);
}

double JsonIn::AsDouble() const {
    if (!value_->is_number()) Fail("a number");
    return value_->get<double>();
}

float JsonIn::AsFloat() const {
    double v = AsDouble();
    if (std::abs(v) > std::numeric_limits<float>::max()) Fail("a number in the range of a float");
    return static_cast<float>(v);
}

std::string JsonIn::AsString() const {
    if (!value_->is_string()) Fail("a string");
    return value_->get<std::string>();
}

int JsonIn::AsIntIn(int min, int max) const {
    if (!value_->is_number_integer())
        Fail("an integer " + std::to_string(min) + ".." + std::to_string(max));
    int v = AsInt();
    if (v < min || v > max) Fail("an integer " + std::to_string(min) + ".." + std::to_string(max));
    return v;
}

int JsonIn::AsEnum(std::initializer_list<std::string_view> names) const {
    std::string list;
    int i = 0;
    for (auto n : names) {
        if (!list.empty()) list += ", ";
        list += std::to_string(i++) + " (" + std::string(n) + ")";
    }
    if (!value_->is_number_integer()) Fail("one of " + list);
    auto v = value_->get<std::int64_t>();
    if (v < 0 || v >= static_cast<std::int64_t>(names.size())) Fail("one of " + list);
    return static_cast<int>(v);
}

void JsonIn::Fail(std::string_view expected) const {
    throw ContentError(file_ + ": " + (path_.empty() ? "/" : path_) + ": expected " +
                       std::string(expected) + ", found " + Describe(*value_));
}

}  // namespace engine
