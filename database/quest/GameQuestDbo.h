// The quest progress record, stored under "GameQuestDbo" and written to the file at every
// save (so progress survives an abrupt end): one entry per quest ever opened and the rooms in
// the order they were opened. A quest counts as completed only when its entry is both open and
// completed; no entry means never opened.
//
//   DB::questDbo().AddOrUpdateQuestInfo({"livingroom.sweep", true, false});
//   DB::questDbo().Save();
//   bool done = DB::questDbo().IsCompleted("livingroom.sweep");
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "config/quest/QuestProgress.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {
class GameQuestCategory;
struct GameQuestGraph;
}  // namespace Game::Logics::Gameplay

namespace Game::Logics::Database {

struct GameQuestInfoDbo {
    std::string questId;
    bool isOpen = false;       // the quest has been opened
    bool isCompleted = false;  // the quest has been handed in

    static constexpr auto Fields() {
        using D = GameQuestInfoDbo;
        return std::tuple{engine::Field("questId", &D::questId),
                          engine::Field("isOpen", &D::isOpen),
                          engine::Field("isCompleted", &D::isCompleted)};
    }
};

class GameQuestDbo : public Gameplay::QuestProgress {
  public:
    static constexpr const char* Key = "GameQuestDbo";

    std::map<std::string, GameQuestInfoDbo, std::less<>> questInfoDic;
    std::vector<std::string> openedRooms;  // room ids in opening order, no duplicates
    // Rooms this start opened because the room before them was finished in an earlier run
    // (an update added them): the map names them once the player sees it. Not saved.
    std::vector<std::string> openedAtStart;

    // The stored record, or a fresh empty one.
    static GameQuestDbo Load();
    // Whether the save file holds the record.
    static bool Exists();
    // Writes the record and the save file at once.
    void Save() const;

    bool TryGet(std::string_view id, GameQuestInfoDbo& info) const;
    bool HasQuest(std::string_view id) const;
    bool IsCompleted(std::string_view id) const override;
    bool IsOpen(std::string_view id) const;
    // Adds or replaces the entry under info.questId (not saved by itself).
    void AddOrUpdateQuestInfo(const GameQuestInfoDbo& info);
    bool IsRoomOpen(std::string_view roomId) const;
    // Adds `roomId` to openedRooms and saves; nothing when it is there already. Returns whether
    // it was added.
    bool OpenNewRoom(std::string_view roomId);

    // The room to open next: the first in `graphs` order that is not open while the room
    // before it is open and completed; null when none.
    const Gameplay::GameQuestGraph* NextRoomToOpen(
        const Gameplay::GameQuestCategory& category) const;

    // Repairs progress after an update added quests to the graphs: every quest that follows a
    // completed quest of an opened room is opened (a new entry, or isOpen set on one not
    // completed). Saves once when anything changed; returns whether it did.
    bool ValidateQuest(const Gameplay::GameQuestCategory& category);
    // Gives each START quest of `area` without an entry an open, not completed one (not saved).
    // Returns whether anything was added.
    bool OpenFirstQuests(const Gameplay::GameQuestCategory& category,
                         const Gameplay::GameQuestGraph& area);

    static constexpr auto Fields() {
        using D = GameQuestDbo;
        return std::tuple{engine::Field("questInfoDic", &D::questInfoDic),
                          engine::Field("openedRooms", &D::openedRooms)};
    }
    // Throws ContentError for an entry stored under another quest's id.
    void OnRead(const engine::JsonIn& in) const;
};

}  // namespace Game::Logics::Database
