// The map's script commands:
//   tap-quest QUEST_ID   taps the marker of the spot that shows the quest (through the real
//                        input at the marker, as a finger would)
#include <stdexcept>
#include <string>

#include "app/MapScriptCommands.h"
#include "app/Script.h"
#include "app/Session.h"
#include "config/quest/GameQuestConfig.h"
#include "engine/Engine.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/GameQuestStatus.h"

namespace App {

using Game::Logics::Gameplay::GameMapManager;
using Game::Logics::Gameplay::GameQuest;

std::string QuestMarkerPath(const std::string& questId) {
    GameMapManager* map = GameMapManager::current().Get();
    if (!map) throw std::runtime_error("the screen shows no map");
    for (auto& ref : map->_allQuests)
        if (GameQuest* spot = ref.Get();
            spot && spot->QuestConfig() && spot->QuestConfig()->id == questId)
            if (auto* status = spot->_questStatus.Get())
                if (auto* pointer = status->_bgSkeletonGraphic.Get())
                    return pointer->gameObject().Path();
    throw std::runtime_error("no spot of the map shows quest \"" + questId + "\"");
}

void AddMapCommands(ScriptCommands& c) {
    c.Add(
        "tap-quest",
        {"tap-quest QUEST_ID", [](const ScriptLine& l) { ExpectArgs(l, 1, "tap-quest QUEST_ID"); },
         [](Session& s, const ScriptLine& l) { s.TapObject(QuestMarkerPath(l.args[0])); }});
}

}  // namespace App
