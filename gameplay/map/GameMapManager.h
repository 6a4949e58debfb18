// The map's root: routes quest openings and completions to the spots, answers which quests are
// open, and opens the rooms one after another (when a room's every quest is handed in, the
// next room in the graphs' order opens with its START quests; once the last room change has
// played and the player sees the map again, the map glides onto the new room and a toast
// names it). It answers the board's quest marks (QuestNeeds), the cats' walks (CatSpots) and
// the cat manual's "go see" (MapCamera) through the ports the wiring connects.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Ref.h"
#include "gameplay/board/QuestNeeds.h"
#include "gameplay/map/CatSpots.h"
#include "gameplay/map/MapCamera.h"
#include "global/Context.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

struct GameQuestConfig;
struct GameQuestGraph;
class GameQuest;
class GameMapView;

class GameMapManager : public ZRKit::ZRBehavior,
                       public QuestNeeds,
                       public CatSpots,
                       public MapCamera {
  public:
    // The toast of a room that opens: "{room}" is the room's title.
    static constexpr const char* RoomOpenedTip = "map.room.opened";
    // A room opened by a hand-in is shown after this long (the spot's change plays first).
    static constexpr float RoomRevealDelay = 1.5f;
    static constexpr float RevealCheckSeconds = 0.25f;  // how often it looks for the map
    // The current engine's map: the port the wiring connects (empty without one).
    static ZRKit::Port<GameMapManager>& current() { return Global::Context::Of<GameMapManager>(); }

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
    // A random spot under `within` (a room's) that has a watch point, whatever its quests'
    // state, or null: where a cat of that room walks to.
    GameQuest* FindRandomSpot(const engine::GameObject& within) const;
    // Opens `area`: its id joins the opened rooms and its START quests open.
    void OpenNewRoom(const GameQuestGraph& area);
    // Shows the veil of each room that is not open yet.
    void RefreshRooms();
    // The map object of room `roomId`, or null.
    engine::GameObject* RoomObject(const std::string& roomId) const;

    // What the map shows (the "map" section of the state): the open quests, the opened rooms,
    // each spot's look and the decorated spots.
    engine::Json Report() const;

    // Whether an opened quest's spot lists `item`.
    bool Wants(const GameBlockItem& item) override;
    // A random spot of the cat's own room (a finished room's too) with a watch point.
    std::optional<CatSpot> RandomSpotFor(const GameCharacter& cat) override;
    // The map view glides onto `target`.
    void TrackTarget(engine::GameObject& target) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // Glides onto the room and names it, after RoomRevealDelay, once the map is in sight.
    void RevealRoom(const GameQuestGraph& area);
    // The player sees the map: the hall is shown and nothing covers the map's centre.
    bool MapInSight() const;
    int _reportId = 0;
};

}  // namespace Game::Logics::Gameplay
