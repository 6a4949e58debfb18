// What a session record may ask of a replay, checked line by line before anything runs: its
// frames, its game time and the clock it moves. A record of a real session stays far inside;
// a damaged or hostile one (a frames line of 10^9 frames, an elapse past the year 9999) is
// refused at the line that goes too far, before the replay writes anything.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/Script.h"

namespace App {

// At most a week of game time (frames, waits, elapses and time in the background together).
inline constexpr double kLongestRecordSeconds = 7 * 24 * 3600.0;
// At most a week of frames at 60 a second.
inline constexpr std::int64_t kMostRecordFrames = 7 * 24 * 3600 * 60;

// One DT[*N] word of a frames line: the dt and how many frames. Throws std::invalid_argument
// saying what is wrong.
std::pair<float, long> FrameRun(const std::string& word);

// Walks the record's lines from the clock's start `clockStart` at frames of `dt` (its header's
// --clock and --dt); throws ScriptError ("file:LINE: name: ...") at the first line that takes
// the record past its frames or its game time, or the clock outside 1970 to 9999.
void CheckRecordBounds(const std::vector<ScriptLine>& script, double clockStart, float dt,
                       const std::string& file);

}  // namespace App
