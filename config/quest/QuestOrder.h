// The order the quest graph opens a room's quests in, for checks that need one quest to come
// after another (a map spot shows its quests one after the other).
//
//   if (CanOpenBefore(area, "bathroom.soap", "bathroom.basin")) ...  // soap may open first
#pragma once

#include <string_view>

namespace Game::Logics::Gameplay {

struct GameQuestGraph;

// Whether quest `later` of `area` can open while quest `earlier` is not handed in: the graph
// is walked from START with `earlier` never handed in (a quest opens once any quest before it
// is handed in, a join passes once every node before it has).
bool CanOpenBefore(const GameQuestGraph& area, std::string_view later, std::string_view earlier);

}  // namespace Game::Logics::Gameplay
