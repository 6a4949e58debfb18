// The gameplay context: the scene's one holder of the configuration assets (the catalogue, the
// general settings, the bag, experience and sign-in tables) and the two switches the tutorial sets.
// Every other part of the game reaches the configuration through GameContext::Instance().
#pragma once

#include <memory>

#include "config/GameCatalogue.h"
#include "config/quest/GameQuestCategory.h"
#include "config/role/GameRoles.h"
#include "kit/pattern/MonoSingleton.h"

namespace Game::Logics::Gameplay {

class GameContext : public ZRKit::Pattern::MonoSingleton<GameContext> {
  public:
    // Every configuration asset; loaded from assets/ when the scene gave none.
    std::shared_ptr<GameCatalogue> catalogue;
    const GameGeneralConfig* generalConfig = nullptr;
    const GameExpConfig* expConfig = nullptr;
    const GameBagConfig* bagConfig = nullptr;
    const ActivitySignInConfig* signInConfig = nullptr;
    // The cats' roles in characterConfigs order and their shared settings.
    std::shared_ptr<GameRoles> roles;
    const GameRoleGeneral* roleGeneral = nullptr;
    // The rooms' quest graphs (loaded and indexed with the catalogue).
    std::shared_ptr<GameQuestCategory> questCategory;

    // The shop's configuration (part of the catalogue).
    const GameShopConfig* shopConfig = nullptr;

    // Set by the tutorial: while true the hall shows its tip over the board (default false).
    bool noAllowMerge = false;
    // Set by the tutorial: while false no spawner produces anything (default true).
    bool canSpawn = true;

    // Uses `loaded` as the configuration (scenes and tests that load their own).
    void SetCatalogue(std::shared_ptr<GameCatalogue> loaded);
    // Uses `loaded` as the cats' roles (tests).
    void SetRoles(std::shared_ptr<GameRoles> loaded);
    // Uses `loaded` as the quest graphs (tests); indexes them.
    void SetQuestCategory(std::shared_ptr<GameQuestCategory> loaded);
    // Loads the catalogue, the cats' roles and the quest graphs from assets/ unless set; throws
    // engine::ContentError naming the first bad file. Safe to call more than once. The quest
    // index is built here, before the save database's start-up walks the graphs.
    void EnsureLoaded();

    void Awake() override;
    void Start() override;
};

}  // namespace Game::Logics::Gameplay
