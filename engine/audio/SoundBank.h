// The game's sound effects, as synthesiser recipes:
//   "click", "close", "pop", "chime", "open_box", "quest_complete", "quest_deliver",
//   "merge_1" .. "merge_8" (a rising C major scale, one note per merge in a row),
//   "coin", "diamond", "energy", "exp", "level_up", "error", "whoosh".
#pragma once

#include <vector>

#include "engine/audio/Synth.h"

namespace engine {

constexpr int kMergeNotes = 8;

// Every built-in sound, in a fixed order.
std::vector<SoundRecipe> BuiltinSounds();

}  // namespace engine
