/*
 * Holds quest and room progress and decides what opens next. Rooms follow the order of the
 * category's graphs, while quests open from an area's first quests or as followers of completed
 * ones. The graphs come in as arguments and the record passes itself back to them as the progress
 * to judge by. Changing a quest entry and saving it are separate steps, so several changes can
 * share one file write.
 */
#include "database/quest/GameQuestDbo.h"

#include <algorithm>

#include "config/quest/GameQuestCategory.h"
#include "database/DB.h"
#include "database/DboUtils.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Database {

GameQuestDbo GameQuestDbo::Load() {
    return DboUtils::Load<GameQuestDbo>(Key);
}

bool GameQuestDbo::Exists() {
    return DboUtils::Has(Key);
}

void GameQuestDbo::Save() const {
    // The very record is on disk already (every change of it is written at once, and the last
    // write went through): a hand-in saves the same record up to three times, and each write
    // of the file costs a flush to the disk.
    if (!DboUtils::Put(Key, *this) && !DB::WriteFailing()) return;
    // Also reached with an unchanged record while writes are failing, so that another Save tries
    // the file again.
    DB::ForceSave();
}

bool GameQuestDbo::TryGet(std::string_view id, GameQuestInfoDbo& info) const {
    auto found = questInfoDic.find(id);
    if (found == questInfoDic.end()) return false;
    // Copies the entry out; on a miss `info` keeps what the caller had in it.
    info = found->second;
    return true;
}

bool GameQuestDbo::HasQuest(std::string_view id) const {
    return questInfoDic.find(id) != questInfoDic.end();
}

bool GameQuestDbo::IsCompleted(std::string_view id) const {
    auto found = questInfoDic.find(id);
    // Both flags are needed: an entry with isCompleted true but isOpen false reads as not
    // completed.
    return found != questInfoDic.end() && found->second.isOpen && found->second.isCompleted;
}

bool GameQuestDbo::IsOpen(std::string_view id) const {
    auto found = questInfoDic.find(id);
    return found != questInfoDic.end() && found->second.isOpen;
}

void GameQuestDbo::AddOrUpdateQuestInfo(const GameQuestInfoDbo& info) {
    // Replaces the whole entry, so a caller changing one flag must supply the other as well.
    questInfoDic[info.questId] = info;
}

bool GameQuestDbo::IsRoomOpen(std::string_view roomId) const {
    return std::find(openedRooms.begin(), openedRooms.end(), roomId) != openedRooms.end();
}

bool GameQuestDbo::OpenNewRoom(std::string_view roomId) {
    if (IsRoomOpen(roomId)) return false;
    openedRooms.emplace_back(roomId);
    Save();
    return true;
}

const Gameplay::GameQuestGraph* GameQuestDbo::NextRoomToOpen(
    const Gameplay::GameQuestCategory& category) const {
    // Starts at 1 because each room is judged by the one before it; the first room is therefore
    // never returned and has to be opened by other means.
    for (std::size_t i = 1; i < category.graphs.size(); ++i) {
        const auto& before = category.graphs[i - 1];
        if (IsRoomOpen(category.graphs[i]->id)) continue;
        if (IsRoomOpen(before->id) && category.IsAreaCompleted(before.get(), *this))
            return category.graphs[i].get();
        // The first closed room settles the answer. With rooms A and B open and C and D closed, C
        // is returned if B is completed, otherwise null, and D is not considered.
        return nullptr;
    }
    return nullptr;
}

bool GameQuestDbo::OpenFirstQuests(const Gameplay::GameQuestCategory& category,
                                   const Gameplay::GameQuestGraph& area) {
    bool added = false;
    for (const auto* quest : category.GetFirstQuests(area))
        if (!HasQuest(quest->id)) {
            AddOrUpdateQuestInfo({quest->id, true, false});
            added = true;
        }
    return added;
}

// One pass is enough: the entries it opens are not completed, so no IsCompleted answer changes
// while it runs.
bool GameQuestDbo::ValidateQuest(const Gameplay::GameQuestCategory& category) {
    bool changed = false;
    for (const auto& area : category.graphs) {
        if (!IsRoomOpen(area->id)) continue;
        for (const auto& node : area->nodes()) {
            auto* quest = dynamic_cast<const Gameplay::GameQuestNode*>(node.get());
            // Skips nodes that are not quests, quests without a config and quests not yet
            // completed.
            if (!quest || !quest->questConfig || !IsCompleted(quest->questConfig->id)) continue;
            for (const auto* next : category.NextQuests(quest->questConfig->id, *this)) {
                auto found = questInfoDic.find(next->id);
                if (found == questInfoDic.end()) {
                    AddOrUpdateQuestInfo({next->id, true, false});
                    changed = true;
                } else if (!found->second.isCompleted && !found->second.isOpen) {
                    // Sets only the flag on the existing entry; one already marked completed is
                    // left as it is, even if not open.
                    found->second.isOpen = true;
                    changed = true;
                }
            }
        }
    }
    if (changed) Save();
    return changed;
}

void GameQuestDbo::OnRead(const engine::JsonIn& in) const {
    // Lookups go by the map key but updates by questId, so a mismatch would send a changed entry
    // to another key.
    for (const auto& [id, info] : questInfoDic)
        if (info.questId != id)
            in["questInfoDic"][id]["questId"].Fail("the id \"" + id + "\" of its member name");
}

}  // namespace Game::Logics::Database
