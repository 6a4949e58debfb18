/*
 * Wraps one JSON object so that lookups by key pass through operator[] or Optional, which note the
 * key in _used before handing out the member. The range and non-empty checks build on operator[],
 * so their keys are noted too. Finish compares the object's members with that set, so it belongs
 * after the last read.
 */
#include "config/ContentReader.h"

namespace Game::Logics::Gameplay {

ContentReader::ContentReader(engine::JsonIn in) : _in(std::move(in)) {
    if (!_in.IsObject()) _in.Fail("an object");
}

engine::JsonIn ContentReader::operator[](std::string_view key) {
    _used.emplace(key);
    return _in[key];
}

std::optional<engine::JsonIn> ContentReader::Optional(std::string_view key) {
    // Noted even when the member is absent or null, so an explicit null passes Finish.
    _used.emplace(key);
    auto member = _in.Optional(key);
    if (member && member->raw().is_null()) return std::nullopt;
    return member;
}

int ContentReader::IntAtLeast(std::string_view key, int min) {
    auto member = (*this)[key];
    int v = member.AsInt();
    if (v < min) member.Fail("an integer of at least " + std::to_string(min));
    return v;
}

float ContentReader::FloatIn(std::string_view key, float min, float max) {
    auto member = (*this)[key];
    float v = member.AsFloat();
    // The negated test also rejects NaN, for which both comparisons are false.
    if (!(v >= min && v <= max)) {
        auto text = [](float f) {
            std::string s = std::to_string(f);
            // 0.5 prints as "0.500000" and becomes "0.5"; 100 becomes "100." and then "100", the
            // point shielding its own zeros.
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
            return s;
        };
        member.Fail("a number from " + text(min) + " to " + text(max));
    }
    return v;
}

std::string ContentReader::Text(std::string_view key) {
    auto member = (*this)[key];
    std::string s = member.AsString();
    if (s.empty()) member.Fail("a non-empty string");
    return s;
}

void ContentReader::Finish() const {
    _in.ForEachMember([&](const std::string& key, const engine::JsonIn& value) {
        if (!_used.count(key))
            throw engine::ContentError(value.file() + ": " + value.path() +
                                       ": unknown member (misspelt, or no longer used)");
    });
}

}  // namespace Game::Logics::Gameplay
