// The map's root: routes quest openings and completions to the spots, answers which quests are
// open, and opens the rooms one after another (when a room's every quest is handed in, the
// next room in the graphs' order opens with its START quests).
#pragma once

#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Ref.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

struct GameQuestConfig;
struct GameQuestGraph;
class GameQuest;
class GameMapView;

class GameMapManager : public ZRKit::ZRBehavior {
  public:
    // The scene's map (set when it wakes).
    static inline engine::Ref<GameMapManager> current;

    engine::Ref<GameMapView> mapView;
    std::vector<engine::Ref<GameQuest>> _allQuests;  // every spot under the map, in scene order
    // The veil over each room not yet open, by room id.
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> roomVeils;

    void OnQuestOpen(const GameQuestConfig& config);
    void OnQuestCompleted(GameQuest& quest);
    // Spots that are open, unlocked and not completed, in scene order.
    std::vector<GameQuest*> FindOpenedQuests() const;
    // A random spot not completed that has a watch point (open or not), or null; with `within`,
    // only among the spots under that object (a room's).
    GameQuest* FindRandomQuest(const engine::GameObject* within = nullptr) const;
    // Opens `area`: its id joins the opened rooms and its START quests open.
    void OpenNewRoom(const GameQuestGraph& area);
    // Shows the veil of each room that is not open yet.
    void RefreshRooms();

    // What the map shows (the "map" section of the state): the open quests, the opened rooms
    // and each spot's look.
    engine::Json Report() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    int _reportId = 0;
};

}  // namespace Game::Logics::Gameplay
