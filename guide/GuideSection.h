// One tutorial section: a script of commands read from a JSON text asset. The JSON is parsed
// once; each start builds fresh commands and resumes at the first step not yet recorded.
#pragma once

#include <optional>
#include <string>

#include "engine/Json.h"
#include "guide/GuideCommand.h"

namespace Game::Logics::Guide {

class GuideSection {
  public:
    // `name` is the section's name (its asset's name), `text` its JSON and `file` the name used
    // in messages about it.
    GuideSection(std::string name, std::string text, std::string file);

    const std::string& Name() const { return _name; }
    const std::string& File() const { return _file; }
    // Not completed yet (and its script readable).
    bool CanActivation();
    // Builds the commands afresh and picks the first unrecorded step. Throws ContentError for a
    // script that cannot be read, naming the file and the path of the fault.
    void Init();
    // Runs the current command and every one after it that finishes at once.
    GuideCommandStatus Run();
    // The section id from the JSON; throws ContentError when the script or its "Id" is broken.
    int GetId();

    GuideCommandStatus Status = GuideCommandStatus::Success;

  private:
    void ParseJson();

    std::string _name;
    std::string _text;
    std::string _file;
    std::optional<engine::Json> _rootJd;
    GuideCommands _commanders;
    std::size_t _idx = 0;
    int _id = -1;
    GuideCommandBase* _curCommander = nullptr;
};

}  // namespace Game::Logics::Guide
