// The map's script commands:
//   tap-quest QUEST_ID   taps the marker of the spot that shows the quest (through the real
//                        input at the marker, as a finger would)
//   view map|board       switches the view, as the hall's buttons do
#include <stdexcept>

#include "app/Script.h"
#include "app/Session.h"
#include "config/quest/GameQuestConfig.h"
#include "engine/Engine.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/GameQuestStatus.h"
#include "gameplay/map/MapHooks.h"

namespace App {
namespace {

using Game::Logics::Gameplay::GameMapManager;
using Game::Logics::Gameplay::GameQuest;
using Game::Logics::Gameplay::MapHooks;

// The scene path of `object`, root first.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::GameObject* p = object.parent(); p; p = p->parent())
        path = p->name + "/" + path;
    return path;
}

std::string MarkerPath(const std::string& questId) {
    GameMapManager* map = GameMapManager::current.Get();
    if (!map) throw std::runtime_error("the screen shows no map");
    for (auto& ref : map->_allQuests)
        if (GameQuest* spot = ref.Get(); spot && spot->QuestConfig() && spot->QuestConfig()->id == questId)
            if (auto* status = spot->_questStatus.Get())
                if (auto* pointer = status->_bgSkeletonGraphic.Get())
                    return PathOf(pointer->gameObject());
    throw std::runtime_error("no spot of the map shows quest \"" + questId + "\"");
}

}  // namespace

void AddMapCommands(ScriptCommands& c) {
    c.Add("tap-quest", {"tap-quest QUEST_ID",
                        [](const ScriptLine& l) { ExpectArgs(l, 1, "tap-quest QUEST_ID"); },
                        [](Session& s, const ScriptLine& l) { s.TapObject(MarkerPath(l.args[0])); }});
    c.Add("view", {"view map|board",
                   [](const ScriptLine& l) {
                       ExpectArgs(l, 1, "view map|board");
                       if (l.args[0] != "map" && l.args[0] != "board")
                           throw std::invalid_argument("expected map or board, got \"" + l.args[0] + "\"");
                   },
                   [](Session&, const ScriptLine& l) {
                       if (l.args[0] == "map")
                           MapHooks::ShowHall(nullptr);
                       else
                           MapHooks::ShowBoard();
                   }});
}

}  // namespace App
