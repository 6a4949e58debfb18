// The game's sound effects, as synthesiser recipes:
//   "click", "close", "pop", "chime", "open_box", "quest_complete", "quest_deliver",
//   "merge_1" .. "merge_8" (a rising C major scale, one note per merge in a row),
//   "coin", "diamond", "energy", "exp", "level_up", "error", "whoosh".
#pragma once

#include <vector>

#include "engine/audio/Synth.h"

namespace engine {
class SoundManager;
}

namespace Game::Logics::Global {

constexpr int MergeNotes = 8;

// Every sound of the game, in a fixed order.
std::vector<engine::SoundRecipe> GameSounds();
// Registers GameSounds() with `sounds` (at start-up, before anything plays).
void RegisterGameSounds(engine::SoundManager& sounds);

}  // namespace Game::Logics::Global
