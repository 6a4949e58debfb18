// Every cat's role configuration, in GameGeneralConfig.characterConfigs order, and the shared
// role settings. Read-only once loaded.
//
//   auto roles = GameRoles::Load(catalogue->generalConfig);
//   for (const auto& role : roles->roles) ...
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/role/GameRoleConfig.h"
#include "config/role/GameRoleGeneral.h"

namespace Game::Logics::Gameplay {

struct GameGeneralConfig;

class GameRoles {
  public:
    static constexpr const char* Folder = "roles";
    static constexpr const char* GeneralAddress = "roles/GameRoleGeneral";

    std::vector<std::unique_ptr<GameRoleConfig>> roles;
    GameRoleGeneral general;

    // Reads the role named by each of `general.characterConfigs` and the shared settings;
    // throws engine::ContentError with the first problem.
    static std::shared_ptr<GameRoles> Load(const GameGeneralConfig& general);
    // The same, collecting every problem (the content checker). `roomExists`, when given,
    // checks each relationRoom against the rooms of the quest map.
    static std::shared_ptr<GameRoles> Load(
        const GameGeneralConfig& general, std::vector<std::string>& problems,
        const std::function<bool(std::string_view)>& roomExists = nullptr);

    // The role with `id`, or null.
    const GameRoleConfig* Find(std::string_view id) const;
    // The term keys every role shows (names, descriptions, lines), with where each is used.
    std::vector<std::pair<std::string, std::string>> TermKeys() const;
};

}  // namespace Game::Logics::Gameplay
