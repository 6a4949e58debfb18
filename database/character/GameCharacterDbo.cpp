#include "database/character/GameCharacterDbo.h"

#include "config/role/GameRoles.h"
#include "database/DboUtils.h"

namespace Game::Logics::Gameplay {

GameCharacterInfo* GameCharacterDbo::FindCharacterInfo(std::string_view id) {
    auto found = characterInfos.find(id);
    return found == characterInfos.end() ? nullptr : &found->second;
}

const GameCharacterInfo* GameCharacterDbo::FindCharacterInfo(std::string_view id) const {
    auto found = characterInfos.find(id);
    return found == characterInfos.end() ? nullptr : &found->second;
}

bool GameCharacterDbo::TryAddCharacterInfo(std::string_view id) {
    if (FindCharacterInfo(id)) return false;
    GameCharacterInfo info;
    info.id = std::string(id);
    characterInfos.emplace(info.id, info);
    Save();
    return true;
}

void GameCharacterDbo::CreateForOpenedRooms(const std::vector<std::string>& openedRooms,
                                            const GameRoles& roles) {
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
    for (auto& [id, info] : characterInfos) {
        info.isTouch = false;
        info.isComb = false;
        info.isReceivedReward = false;
    }
    Save();
}

void GameCharacterDbo::Save() const {
    Database::DboUtils::Save(Key, *this, false);
}

GameCharacterDbo GameCharacterDbo::Load() {
    return Database::DboUtils::Load<GameCharacterDbo>(Key);
}

engine::Json GameCharacterDbo::ToJson() const {
    engine::Json infos = engine::Json::object();
    for (const auto& [id, c] : characterInfos)
        infos[id] = engine::Json{{"id", c.id},
                                 {"level", c.level},
                                 {"likability", c.likability},
                                 {"productStartTime", c.productStartTime},
                                 {"isTouch", c.isTouch},
                                 {"isComb", c.isComb},
                                 {"isReceivedReward", c.isReceivedReward},
                                 {"isShow", c.isShow}};
    return engine::Json{{"characterInfos", std::move(infos)}};
}

GameCharacterDbo GameCharacterDbo::FromJson(const engine::JsonIn& in) {
    GameCharacterDbo d;
    in["characterInfos"].ForEachMember([&](const std::string& key, const engine::JsonIn& c) {
        GameCharacterInfo info;
        info.id = c.String("id");
        if (info.id != key) c["id"].Fail("the role id \"" + key + "\" it is stored under");
        info.level = c["level"].AsIntIn(1, 1000000);
        info.likability = c["likability"].AsIntIn(0, 2000000000);
        info.productStartTime = c.Int64("productStartTime");
        info.isTouch = c.Bool("isTouch");
        info.isComb = c.Bool("isComb");
        info.isReceivedReward = c.Bool("isReceivedReward");
        info.isShow = c.Bool("isShow");
        d.characterInfos.emplace(key, std::move(info));
    });
    return d;
}

}  // namespace Game::Logics::Gameplay
