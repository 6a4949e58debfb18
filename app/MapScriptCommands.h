// What the map's script commands share with other drivers of the game (the balance lab).
#pragma once

#include <string>

namespace App {

// The scene path of the marker over the spot that shows quest `questId` (what tap-quest taps);
// throws std::runtime_error when the screen shows no map or no spot shows the quest.
std::string QuestMarkerPath(const std::string& questId);

}  // namespace App
