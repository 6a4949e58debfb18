// merge-rooms: parses the command line, boots the game and runs it until the script, the frame
// count or the player ends it. Exit codes: 0 done, 1 failure (bad content, a fault), 2 bad
// command line or script, 3 the window could not be opened.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RecordHeader.h"
#include "app/Script.h"
#include "app/Session.h"
#include "engine/Json.h"
#include "engine/text/Utf8.h"

namespace {

// A message for the terminal; bytes quoted from a bad file may not be valid UTF-8.
std::string Text(const std::exception& e) {
    return engine::text::ValidUtf8(e.what());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace App;
    try {
        Options options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << UsageText();
            return 0;
        }
        if (options.version) {
            std::cout << "merge-rooms " << MR_VERSION << "\n";
            return 0;
        }
        if (options.headless && !options.script && !options.frames)
            throw UsageError("--headless needs --frames N or --script FILE (it would never end)");
        ScriptCommands commands = ScriptCommands::Default(options.dt);
        std::vector<ScriptLine> script;
        if (options.script) script = LoadScript(*options.script, commands);
        // A record replays with its own options, into a folder holding its starting save.
        PrepareRecording(options, script, commands);
        Session session(options, std::cout);
        session.Run(script, commands);
        return 0;
    } catch (const UsageError& e) {
        std::cerr << "merge-rooms: " << Text(e) << "\n(see merge-rooms --help)\n";
        return 2;
    } catch (const WindowError& e) {
        std::cerr << "merge-rooms: " << Text(e) << "\n";
        return 3;
    } catch (const ScriptError& e) {
        std::cerr << "merge-rooms: " << Text(e) << "\n";
        return 2;
    } catch (const engine::ContentError& e) {
        std::cerr << "merge-rooms: bad game content: " << Text(e) << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "merge-rooms: " << Text(e) << "\n";
        return 1;
    }
}
