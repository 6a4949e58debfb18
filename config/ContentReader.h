// Strict reading of one JSON object of content: every member the game uses must be present with
// the right type, and a member nobody reads (a typo, a stale field) is an error too. Errors are
// engine::ContentError naming the file, the path and what was expected.
#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace Game::Logics::Gameplay {

class ContentReader {
  public:
    explicit ContentReader(engine::JsonIn in);

    const engine::JsonIn& in() const { return _in; }

    // The member `key` (required).
    engine::JsonIn operator[](std::string_view key);
    // The member `key` when present and not null.
    std::optional<engine::JsonIn> Optional(std::string_view key);

    int Int(std::string_view key) { return (*this)[key].AsInt(); }
    // An integer of at least `min`.
    int IntAtLeast(std::string_view key, int min);
    float Float(std::string_view key) { return (*this)[key].AsFloat(); }
    // A number in [min, max].
    float FloatIn(std::string_view key, float min, float max);
    bool Bool(std::string_view key) { return (*this)[key].AsBool(); }
    std::string String(std::string_view key) { return (*this)[key].AsString(); }
    // A string that is not empty.
    std::string Text(std::string_view key);
    template <class E>
    E Enum(std::string_view key, std::initializer_list<std::string_view> names) {
        return static_cast<E>((*this)[key].AsEnum(names));
    }

    // Fails on the first member that was never read.
    void Finish() const;

  private:
    engine::JsonIn _in;
    std::set<std::string, std::less<>> _used;
};

}  // namespace Game::Logics::Gameplay
