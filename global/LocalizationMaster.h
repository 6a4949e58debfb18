// Player-facing texts by key: the text of the current language from the engine's term tables.
// Texts of items, quests, roles and cats are stored as keys in their configurations and shown
// through GetLocalization (or ZRKit::StringEx::ToLocalization once Install has run).
//
//   std::string name = LocalizationMaster::GetLocalization("item.flower.1.name");
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace Game::Logics::Global {

class LocalizationMaster {
  public:
    // An empty holder kept with the class; nothing reads it.
    struct Tip {};
    static const Tip tip;

    // The text of `key` in the current language: the last piece after the final "/" of the
    // translation (the whole translation when it has no "/"), or `key` itself when there is no
    // translation or it is empty (logged once per key). The key is looked up without control
    // characters and surrounding white space; placeholders are left as written.
    static std::string GetLocalization(std::string_view key);

    // The term name `key` is looked up under: control characters removed, then trimmed.
    static std::string ValidTermName(std::string_view key);

    // Routes ZRKit::StringEx::ToLocalization of `engine` to GetLocalization.
    static void Install(engine::Engine& engine);

    LocalizationMaster() = delete;
};

}  // namespace Game::Logics::Global
