/*
 * Keeps the cats' records in a map whose key repeats each record's own id. FindCharacterInfo hands
 * out pointers for changes in place, which the caller must save, while the methods here that
 * change records save them themselves.
 */
#include "database/character/GameCharacterDbo.h"

#include "config/role/GameRoles.h"
#include "database/DboUtils.h"

namespace Game::Logics::Gameplay {

GameCharacterInfo* GameCharacterDbo::FindCharacterInfo(std::string_view id) {
    // A std::map does not move its entries, so the pointer stays valid when other roles are added.
    auto found = characterInfos.find(id);
    return found == characterInfos.end() ? nullptr : &found->second;
}

const GameCharacterInfo* GameCharacterDbo::FindCharacterInfo(std::string_view id) const {
    auto found = characterInfos.find(id);
    return found == characterInfos.end() ? nullptr : &found->second;
}

bool GameCharacterDbo::TryAddCharacterInfo(std::string_view id) {
    // An existing record keeps its level, points and flags, so repeated calls are harmless.
    if (FindCharacterInfo(id)) return false;
    GameCharacterInfo info;
    info.id = std::string(id);
    characterInfos.emplace(info.id, info);
    Save();
    return true;
}

void GameCharacterDbo::CreateForOpenedRooms(const std::vector<std::string>& openedRooms,
                                            const GameRoles& roles) {
    // A save follows each record added, not the whole batch; a second run over the same rooms adds
    // nothing.
    for (const auto& room : openedRooms)
        for (const auto& role : roles.roles)
            if (role->relationRoom == room) TryAddCharacterInfo(role->id);
}

void GameCharacterDbo::ShowAll() {
    for (auto& [id, info] : characterInfos)
        info.isShow = true;
    Save();
}

void GameCharacterDbo::DayChanged() {
    // Level, likability, productStartTime and isShow carry over to the new day.
    for (auto& [id, info] : characterInfos) {
        info.isTouch = false;
        info.isComb = false;
        info.isReceivedReward = false;
        info.giftsToday = 0;
    }
    Save();
}

void GameCharacterDbo::Save() const {
    Database::DboUtils::Save(Key, *this, false);
}

GameCharacterDbo GameCharacterDbo::Load() {
    return Database::DboUtils::Load<GameCharacterDbo>(Key);
}

void GameCharacterDbo::OnRead(const engine::JsonIn& in) const {
    for (const auto& [key, info] : characterInfos)
        if (info.id != key)
            in["characterInfos"][key]["id"].Fail("the role id \"" + key + "\" it is stored under");
}

}  // namespace Game::Logics::Gameplay
