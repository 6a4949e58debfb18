/*
 * Accepts a value either in its JSON type or as text, and reports anything else through JsonIn's
 * Fail. The keyed overloads only add the fallback and leave the conversion to the single-value
 * ones.
 */
#include "guide/GuideJson.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Game::Logics::Guide::GuideJson {

namespace {

std::string Lower(std::string s) {
    // Only ASCII letters are folded, so "TRUE" and "True" match whatever the locale.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

bool Bool(const engine::JsonIn& v) {
    if (v.raw().is_boolean()) return v.AsBool();
    if (v.raw().is_string()) {
        std::string s = Lower(v.AsString());
        if (s == "true") return true;
        if (s == "false") return false;
    }
    // Numbers end here too, as do texts such as "1" or "yes".
    v.Fail("true or false");
}

int Int(const engine::JsonIn& v) {
    if (v.raw().is_string()) {
        std::string s = v.AsString();
        char* end = nullptr;
        // strtol reports overflow through errno but does not clear it, so an old error would spoil
        // a good number. The end check refuses "12a" and the empty text; the range check matters
        // where long has 64 bits.
        errno = 0;
        long n = std::strtol(s.c_str(), &end, 10);
        if (!s.empty() && end == s.c_str() + s.size() && errno == 0 && n >= INT_MIN && n <= INT_MAX)
            return static_cast<int>(n);
        v.Fail("a 32-bit integer");
    }
    return v.AsInt();
}

float Float(const engine::JsonIn& v) {
    if (v.raw().is_string()) {
        std::string s = v.AsString();
        char* end = nullptr;
        float f = std::strtof(s.c_str(), &end);
        // The whole text must be used up: "1.5" passes and "1.5s" fails.
        if (!s.empty() && end == s.c_str() + s.size()) return f;
        v.Fail("a number");
    }
    return v.AsFloat();
}

std::string String(const engine::JsonIn& v) {
    // A whole number stands for its text ("Type": 3 is "3").
    if (v.raw().is_number_integer()) return std::to_string(v.AsInt64());
    return v.AsString();
}

bool Bool(const engine::JsonIn& jd, std::string_view key, bool fallback) {
    // The fallback is for a missing key only; a present value of the wrong kind still fails.
    auto v = jd.Optional(key);
    return v ? Bool(*v) : fallback;
}

int Int(const engine::JsonIn& jd, std::string_view key, int fallback) {
    auto v = jd.Optional(key);
    return v ? Int(*v) : fallback;
}

std::string String(const engine::JsonIn& jd, std::string_view key, std::string fallback) {
    auto v = jd.Optional(key);
    return v ? String(*v) : fallback;
}

}  // namespace Game::Logics::Guide::GuideJson
