// Helpers for tests of scripted sessions: what a script's check says about a text, and the
// options of a headless run at a fixed clock and seed saving into a given folder.
#pragma once

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/Script.h"

namespace scripttest {

// The message that stops `text` (a script named "s.txt"), or "accepted".
inline std::string ErrorOf(const std::string& text) {
    try {
        App::ParseScript(text, "s.txt", App::ScriptCommands::Default());
    } catch (const App::ScriptError& e) {
        return e.what();
    }
    return "accepted";
}

// A headless run saving into `saveDir`, at 2026-01-01 00:00 UTC with seed 1, the tutorial
// skipped as with --no-guide (a test about the tutorial sets `noGuide` back).
inline App::Options Headless(const std::filesystem::path& saveDir,
                             const std::string& script = "s.txt") {
    App::Options o;
    o.headless = true;
    o.saveDir = saveDir;
    o.clock = 1767225600;
    o.seed = 1;
    o.script = script;
    o.noGuide = true;
    return o;
}

}  // namespace scripttest
