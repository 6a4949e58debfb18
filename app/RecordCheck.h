// The light check a session record carries, written now and then and at its end:
//   expect frame 1234 level 2 energy 87 gold 130 diamond 50 records KeyPlayerDBO 9f3a... ...
// the frame count, the player's main values and a digest of each save record as they were
// when the line was written. A replay that reaches the line with anything else has drifted:
// it stops there, saying what differs.
#pragma once

#include <cstdint>
#include <string>

#include "app/Script.h"

namespace App {

// The words of an `expect` line for the game as it is now, at frame `frame`.
std::string CheckLine(std::uint64_t frame);

// Compares the game now, at frame `frame`, with `line`; throws std::runtime_error naming the
// first thing that differs.
void VerifyCheck(const ScriptLine& line, std::uint64_t frame);

// Checks the shape of an `expect` line (std::invalid_argument saying what is wrong).
void CheckCheckLine(const ScriptLine& line);

}  // namespace App
