// A cat's role: its names, its room, its lines, what its gift pays and how often, and its
// likability ladder (entry k for level k). Loaded from assets/roles/<name>.json for each name
// in GameGeneralConfig.characterConfigs (see GameRoles.h).
//
//   const GameRoleLikability* step = role.FindNextLevelConf(info.level);
//   if (info.level < role.MaxLevel() && info.likability >= step->likability) ...
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"

namespace Game::Logics::Gameplay {

// What the gift pays.
enum class GameRoleAbility : int { Energy = 0, Gold = 1, Diamond = 2 };
// How often the gift can be taken: once a calendar day, or every productTime minutes.
enum class GameRoleProductType : int { EveryDay = 0, Interval = 1 };

struct GameRoleDialogueConfig {
    std::string content;  // the term key of the line
};

struct GameRoleLikability {
    int level = 0;       // informative
    int likability = 0;  // points needed to rise from this level to the next
    int quantity = 0;    // the gift's amount while at this level
};

// How the cat is drawn: an emoji body in its own colour and an accessory, so no two cats look
// alike on the map, in the popup and in the manual.
struct RoleDisplay {
    std::string emoji;
    engine::Color tint = engine::Color::White();
    std::string accessory;
};

struct GameRoleConfig {
    std::string id;        // the key of the cat's record
    std::string roleName;  // the asset's name; not shown
    std::string fullName;  // term key of the shown name
    std::string desc;      // term key of the manual's description
    RoleDisplay animalDisplay;
    std::string relationRoom;  // id of the room's quest graph
    GameRoleAbility ability = GameRoleAbility::Energy;
    GameRoleProductType productType = GameRoleProductType::EveryDay;
    int productTime = 30;       // minutes between two gifts of an Interval role
    int productDailyLimit = 0;  // gifts an Interval role gives in a calendar day; 0: no limit
    std::vector<GameRoleDialogueConfig> dialogueConfigs;  // the popup's lines
    std::vector<GameRoleDialogueConfig> bubbleConfigs;    // the map bubbles' random lines
    std::vector<GameRoleLikability> roleLikabilityList;
    std::string file;  // where it was read, for messages

    // Whether an Interval role has given all its gifts of the day after `giftsToday` gifts.
    bool DailyLimitReached(int giftsToday) const {
        return productType == GameRoleProductType::Interval && productDailyLimit > 0 &&
               giftsToday >= productDailyLimit;
    }
    int MaxLevel() const { return static_cast<int>(roleLikabilityList.size()); }
    // The ladder entry of `level`; null when the ladder has fewer than `level` entries.
    const GameRoleLikability* FindNextLevelConf(int level) const {
        if (level < 1 || level > MaxLevel()) return nullptr;
        return &roleLikabilityList[static_cast<std::size_t>(level - 1)];
    }
};

}  // namespace Game::Logics::Gameplay
