// Helpers for tests of recorded sessions: a file's bytes, writing a script, and running a
// script as merge-rooms does (a record replays with its own header), recording when asked.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "app/RecordHeader.h"
#include "app/Session.h"
#include "engine/RegularFile.h"
#include "engine/save/SaveStore.h"

namespace recordtest {

namespace fs = std::filesystem;

inline std::string Bytes(const fs::path& path) {
    return engine::ReadRegularFile(path).bytes;
}

inline void Write(const fs::path& path, const std::string& text) {
    std::string error;
    ASSERT_TRUE(engine::WriteFileWhole(path, text, error)) << error;
}

// Runs `scriptFile` as merge-rooms does into `saveDir`, recording to `record` when given; a
// replay that drifts throws, saying where. `atEnd` runs once the script has, while the game
// (whose engine holds the records) still runs.
inline void Play(const fs::path& scriptFile, const fs::path& saveDir, App::Options o,
                 std::optional<fs::path> record = {}, const std::function<void()>& atEnd = {}) {
    o.script = scriptFile;
    o.saveDir = saveDir;
    o.record = record;
    App::ScriptCommands commands = App::ScriptCommands::Default(o.dt);
    auto script = App::LoadScript(scriptFile, commands);
    App::PrepareRecording(o, script, commands);
    std::ostringstream out;
    App::Session session(o, out);
    session.Run(script, commands);
    if (atEnd) atEnd();
}

}  // namespace recordtest
