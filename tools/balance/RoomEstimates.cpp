/*
 * Loads the catalogue and quests afresh and turns the per-room energies computed from them into a
 * map keyed by room id; an exception becomes an empty map and a reason.
 */
#include "tools/balance/RoomEstimates.h"

#include <optional>

#include "config/GameCatalogue.h"
#include "config/quest/GameQuestCategory.h"
#include "config/quest/RoomEnergy.h"
#include "engine/Engine.h"

namespace balance {

std::map<std::string, double> RoomEstimates(std::string& why) {
    std::map<std::string, double> rooms;
    try {
        // The catalogue's looks are built through an engine's services.
        std::optional<engine::Engine> own;
        // A current engine is reused; otherwise this one outlives the catalogue and quests, which
        // are declared after it.
        if (!engine::Engine::HasCurrent()) own.emplace();
        using namespace Game::Logics::Gameplay;
        auto catalogue = GameCatalogue::Load();
        auto quests = GameQuestCategory::Load(*catalogue);
        quests->Init();
        for (const RoomEnergy& room : ExpectedRoomEnergy(*catalogue, *quests))
            rooms[room.room] = room.energy;
    } catch (const std::exception& e) {
        why = e.what();
        rooms.clear();
    }
    return rooms;
}

}  // namespace balance
