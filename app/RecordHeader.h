// The head of a session record (--record FILE): what the run started from, so that
// `--script FILE` plays it again exactly. It is a block of script lines:
//
//   session 2 zone 28800 network on --seed 42 --clock 1767225600 --dt 0.016666668 --no-guide
//   start-save new                                   (a new game), or per save file:
//   start-save save.json 1234 9f3a5c...              (its name, size and digest)
//   save eyJLZXlQbGF5ZXJEQk8iOi...                   (its bytes in base64, a line at a time)
//
// `session` gives the record's format (2; 1 is still read), the time zone's offset from UTC in
// seconds, whether the network was up, and the command-line options that change the game (--seed,
// --clock,
// --dt, --lang, --no-guide, --offline, --test-ads).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/Script.h"

namespace App {

// One file of the save folder as the run found it.
struct StartingSave {
    std::string file;  // "save.json" or "save.json.bak"
    std::string bytes;
};

struct RecordHeader {
    int format = 2;  // 1: made before the game's own random draws and the answers lines
    int utcOffset = 0;
    bool online = true;
    Options options;                  // the game-changing options only
    std::vector<StartingSave> saves;  // none: the run started a new game
};

// The header's lines for a run with these options, resolved seed and clock start.
std::string WriteRecordHeader(const RecordHeader& header);

// A `text` that opens with a record's opening comment (whole or cut) has its session line as
// its first command (`script`, the text's lines); else throws ScriptError naming the line: the
// record was cut or damaged inside its header.
void CheckRecordOpening(std::string_view text, const std::vector<ScriptLine>& script,
                        const std::string& file);

// The header of `script` (from `file`), or nothing when it is no record. A record's header
// comes first; throws ScriptError naming the line and what is wrong.
std::optional<RecordHeader> ReadRecordHeader(const std::vector<ScriptLine>& script,
                                             const std::string& file);

// Runs the replay with the record's options, window-less. Throws UsageError when the command
// line sets one of them too.
void ApplyRecordHeader(const RecordHeader& header, Options& options);

// The save files of `folder` a run starts from, as they are now.
std::vector<StartingSave> ReadStartingSave(const std::filesystem::path& folder);

// Makes `folder` hold the record's starting save without ever overwriting another: an empty
// folder (no save file) gets the record's files, a folder holding exactly them is used as it
// is; any other save stops the replay (UsageError saying why).
void PrepareReplayFolder(const RecordHeader& header, const std::filesystem::path& folder);

// Before a run: a script that is a record replays with its header's options into a folder
// holding its starting save (`commands` follow its dt), and one cut short (no `end`: the game
// crashed or was killed) plays on 5 s past its last line; --record never overwrites the
// script. Throws UsageError or ScriptError saying why the run cannot start.
void PrepareRecording(Options& options, std::vector<ScriptLine>& script, ScriptCommands& commands);

// The header commands (session, start-save, save), checked when the script is read.
void AddRecordHeaderCommands(ScriptCommands& commands);

}  // namespace App
