#include "app/Script.h"

#include <fstream>
#include <sstream>

#include "app/Numbers.h"
#include "app/Session.h"

namespace App {

double ScriptNumber(const std::string& text, const char* what) {
    auto v = ParseFiniteNumber(text);
    if (!v) throw std::invalid_argument(std::string(what) + " must be a number, got \"" + text + "\"");
    return *v;
}

void ExpectArgs(const ScriptLine& line, std::size_t count, const char* usage) {
    if (line.args.size() != count)
        throw std::invalid_argument("expected " + std::string(usage));
}

ScriptCommands ScriptCommands::Default() {
    ScriptCommands c;
    c.Add("wait", {"wait SECONDS",
                   [](const ScriptLine& l) {
                       ExpectArgs(l, 1, "wait SECONDS");
                       if (ScriptNumber(l.args[0], "SECONDS") < 0)
                           throw std::invalid_argument("SECONDS must not be negative");
                   },
                   [](Session& s, const ScriptLine& l) { s.Wait(std::stod(l.args[0])); }});
    c.Add("clock", {"clock +SECONDS",
                    [](const ScriptLine& l) {
                        ExpectArgs(l, 1, "clock +SECONDS (or -SECONDS)");
                        ScriptNumber(l.args[0], "SECONDS");
                    },
                    [](Session& s, const ScriptLine& l) { s.MoveClock(std::stod(l.args[0])); }});
    c.Add("background", {"background SECONDS",
                         [](const ScriptLine& l) {
                             ExpectArgs(l, 1, "background SECONDS");
                             if (ScriptNumber(l.args[0], "SECONDS") < 0)
                                 throw std::invalid_argument("SECONDS must not be negative");
                         },
                         [](Session& s, const ScriptLine& l) { s.Background(std::stod(l.args[0])); }});
    c.Add("state", {"state", [](const ScriptLine& l) { ExpectArgs(l, 0, "no arguments"); },
                    [](Session& s, const ScriptLine&) { s.PrintState(); }});
    c.Add("quit", {"quit", [](const ScriptLine& l) { ExpectArgs(l, 0, "no arguments"); },
                   [](Session& s, const ScriptLine&) { s.RequestQuit(); }});
    return c;
}

const ScriptCommand* ScriptCommands::Find(const std::string& name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

std::string ScriptCommands::Names() const {
    std::string out;
    for (auto& [name, cmd] : commands_) out += (out.empty() ? "" : ", ") + name;
    return out;
}

std::vector<ScriptLine> ParseScript(const std::string& text, const std::string& file,
                                    const ScriptCommands& commands) {
    std::vector<ScriptLine> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream words(raw);
        ScriptLine line;
        line.number = number;
        if (!(words >> line.name) || line.name[0] == '#') continue;
        for (std::string w; words >> w;) line.args.push_back(w);
        auto where = file + ":" + std::to_string(number) + ": ";
        const ScriptCommand* cmd = commands.Find(line.name);
        if (!cmd)
            throw ScriptError(where + "unknown command \"" + line.name + "\" (known: " +
                              commands.Names() + ")");
        try {
            cmd->check(line);
        } catch (const std::invalid_argument& e) {
            throw ScriptError(where + line.name + ": " + e.what() + " (usage: " + cmd->usage + ")");
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<ScriptLine> LoadScript(const std::filesystem::path& path, const ScriptCommands& commands) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path.string() + ": cannot read the script file");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), path.string(), commands);
}

}  // namespace App
