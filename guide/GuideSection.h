// One tutorial section: a script of commands read from a JSON text asset. The JSON is parsed
// once; each start builds fresh commands and resumes at the first step not yet recorded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "guide/GuideCommand.h"

namespace Game::Logics::Guide {

// A board item that one of the section's ItemFingers points at.
struct GuidePointedItem {
    std::string itemId;
    int level = 1;
};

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

    // The board items its ItemFingers (nested ones too) point at, read once from the script;
    // throws ContentError when the script is broken.
    const std::vector<GuidePointedItem>& PointedItems();

    GuideCommandStatus Status = GuideCommandStatus::Success;

  private:
    void ParseJson();

    std::string _name;
    std::string _text;
    std::string _file;
    std::optional<engine::Json> _rootJd;
    std::optional<std::vector<GuidePointedItem>> _pointedItems;
    GuideCommands _commanders;
    std::size_t _idx = 0;
    int _id = -1;
    GuideCommandBase* _curCommander = nullptr;
};

}  // namespace Game::Logics::Guide
