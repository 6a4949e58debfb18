// The cats' save record: per role id, the likability level and points, the gift clock and
// today's pet, comb and gift flags and gift count, and whether the cat has left its box. Stored
// under "characterDbo".
//
//   DB::characterDbo().TryAddCharacterInfo("mimi");      // a record once its room is open
//   GameCharacterInfo* info = DB::characterDbo().FindCharacterInfo("mimi");
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "database/StoredLimits.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {

class GameRoles;

struct GameCharacterInfo {
    std::string id;                     // the role id
    int level = 1;                      // likability level
    int likability = 0;                 // points toward the next level
    std::int64_t productStartTime = 0;  // seconds; when the gift period started, 0 = none
    bool isTouch = false;               // petted today
    bool isComb = false;                // combed today
    bool isReceivedReward = false;      // today's gift taken (daily roles)
    bool isShow = false;                // out of its box, on the map
    int giftsToday = 0;                 // gifts taken today (an interval role's daily limit)

    static constexpr auto Fields() {
        using D = GameCharacterInfo;
        return std::tuple{
            engine::Field("id", &D::id),
            engine::Field("level", &D::level).Within(1, Database::MaxStoredCount),
            engine::Field("likability", &D::likability).Within(0, 2000000000),
            engine::TimeField("productStartTime", &D::productStartTime),
            engine::Field("isTouch", &D::isTouch),
            engine::Field("isComb", &D::isComb),
            engine::Field("isReceivedReward", &D::isReceivedReward),
            engine::Field("isShow", &D::isShow),
            engine::AddedField("giftsToday", &D::giftsToday).Within(0, Database::MaxStoredCount)};
    }
};

struct GameCharacterDbo {
    static constexpr const char* Key = "characterDbo";

    std::map<std::string, GameCharacterInfo, std::less<>> characterInfos;  // by role id

    // The record of role `id`, or null.
    GameCharacterInfo* FindCharacterInfo(std::string_view id);
    const GameCharacterInfo* FindCharacterInfo(std::string_view id) const;
    // Adds a fresh record for `id` and saves; false (nothing changes) when it has one.
    bool TryAddCharacterInfo(std::string_view id);
    // A record for every role of the opened rooms, rooms and roles in their orders.
    void CreateForOpenedRooms(const std::vector<std::string>& openedRooms, const GameRoles& roles);
    // Every cat is out of its box (a save from before the version record); saves.
    void ShowAll();
    // A new calendar day: no cat is petted, combed or has given a gift today; saves once.
    void DayChanged();

    void Save() const;
    static GameCharacterDbo Load();

    static constexpr auto Fields() {
        return std::tuple{engine::Field("characterInfos", &GameCharacterDbo::characterInfos)};
    }
    // Throws ContentError for a record stored under another role's id.
    void OnRead(const engine::JsonIn& in) const;
};

}  // namespace Game::Logics::Gameplay
