// The look of the rooms on the map, read from assets/map/MapRooms.json and the room files it
// names: each room's floor, wall and trim colours, its decorations (emoji), and its quest
// spots: where they stand, how they look before any quest (the scene look), their named looks
// (one skeleton clip each, with a motion, an emoji, an optional tint, overlay emoji and glow),
// and for each quest of the spot its four looks. The rooms are matched to the quest graphs by
// id and drawn in the graphs' order.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Vec.h"

namespace Game::Logics::Gameplay {

class GameQuestCategory;

// The motions a spot look may play: the game's content clips of that name (global/GameClips).
inline constexpr std::string_view SpotMotions[] = {"Static", "Hidden", "FadeIn", "FadeOut",
                                                   "PopIn",  "PopOut", "Pulse",  "Shake",
                                                   "Bounce", "Float"};

struct SpotLookDef {
    std::string motion;  // a built-in clip whose motion this look plays ("Static", "Shake", ...)
    std::string emoji;   // what the spot shows
    engine::Color tint = engine::Color::White();
    std::string overlay;  // a small emoji over it (dust, a wrench, ...), or none
    bool glow = false;    // a warm halo behind it
};

struct SpotQuestDef {
    std::string quest;                                                        // quest id
    std::string initStatus, transitionStatus, appearStatus, completedStatus;  // look names
};

struct SpotDef {
    std::string name;
    engine::Vec2 position;  // in the room, from its centre
    float size = 100;
    SpotLookDef scene;                                      // before any of its quests opens
    std::map<std::string, SpotLookDef, std::less<>> looks;  // by clip name
    std::vector<SpotQuestDef> quests;                       // in the order they are played
    engine::Vec2 watchPoint;                                // where cats walk to, from the spot
    std::optional<SpotLookDef> decoration;  // the look bought for gold once the spot is done

    // The look a finished spot takes when decorated: `decoration` when the room gives one,
    // else its final look with a warm glow and sparkles. Null for a spot without quests.
    std::optional<SpotLookDef> DecorationLook() const;
};

struct DecorationDef {
    std::string emoji;
    engine::Vec2 position;
    float size = 60;
};

struct RoomDef {
    std::string id;  // the quest graph's id
    std::string file;
    engine::Color floor, wall, trim;
    std::vector<DecorationDef> decorations;
    std::vector<SpotDef> spots;
};

struct MapRooms {
    static constexpr const char* Address = "map/MapRooms";
    std::vector<RoomDef> rooms;
    // Gold for decorating a finished spot: the first costs decorationPrice, each one after it
    // decorationPriceStep more.
    int decorationPrice = 0;
    int decorationPriceStep = 0;

    // Reads every room; problems name the file and the path. `quests` checks that each room is
    // a graph, every quest stands on exactly one spot and every look a spot names exists.
    static MapRooms Load(const GameQuestCategory& quests, std::vector<std::string>& problems);
    // The same, throwing engine::ContentError with the first problem.
    static MapRooms Load(const GameQuestCategory& quests);
};

// Every problem of the map's content, with the catalogue and the quest graphs loaded anew.
std::vector<std::string> CheckMapContent();

}  // namespace Game::Logics::Gameplay
