#include "config/role/RoleContentCheck.h"

#include "config/role/GameRoles.h"
#include "engine/Json.h"
#include "engine/i18n/Language.h"
#include "engine/i18n/TermTable.h"

namespace Game::Logics::Gameplay {

void CheckRoleContent(const GameGeneralConfig& general, std::vector<std::string>& problems,
                      const std::function<bool(std::string_view)>& roomExists) {
    auto roles = GameRoles::Load(general, problems, roomExists);
    for (auto language : {engine::Language::Chinese, engine::Language::English}) {
        try {
            auto terms = engine::TermTable::Load(language);
            for (const auto& [key, where] : roles->TermKeys())
                if (!terms.Find(key))
                    problems.push_back("assets/i18n/" +
                                       std::string(engine::LanguageCode(language)) +
                                       ": no text for \"" + key + "\" (used by " + where + ")");
        } catch (const engine::ContentError&) {
            // The term tables' own faults are reported by the catalogue's term check.
        }
    }
}

}  // namespace Game::Logics::Gameplay
