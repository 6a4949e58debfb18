// The contract of a tutorial command: built from one JSON object of a section, executed once per
// frame by its owner until it stops reporting Running, and able to record its step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Game::Logics::Global {
class GuideMarker;
}  // namespace Game::Logics::Global

namespace Game::Logics::Guide {

enum class GuideCommandStatus { Success = 0, Failed = 1, Running = 2 };

enum class GuideCommandType {
    Sequence = 0,
    Parallel = 1,
    Click = 2,
    Save = 3,
    Mask = 4,
    Wait = 5,
    WaitEvent = 6,
    Highlight = 7,
    Finger = 8,
    SendEvent = 9,
    Pause = 10,
    Resume = 11,
    ItemFinger = 12,
    Dialogue = 13,
    Modifier = 14,
    CharacterDialogue = 15,
    Max = 16,
};

class IGuideCommander {
  public:
    virtual ~IGuideCommander() = default;
    virtual GuideCommandType Type() const = 0;
    virtual GuideCommandStatus Exec() = 0;
    virtual void TryRecord() = 0;
};

class GuideCommandBase : public IGuideCommander {
  public:
    // The step index this command records: its top-level command's position in the section.
    int Idx = 0;
    // The section that owns the command.
    int GuideId = -1;

    // Records the step in the save record when the command is marked "IsRecord".
    void TryRecord() override;
    // Reads the common keys; a derived Init reads its own keys first, then calls this.
    virtual IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd);

    bool IsRecord() const { return _isRecord; }

  protected:
    // The target marked with `key`, or null while no screen has marked one (a popup the step
    // opens marks its buttons when it first shows). The first miss of a key names the section
    // and step; the registry's warning follows every frame the target is missing.
    Global::GuideMarker* FindTarget(const std::string& key);

  private:
    bool _isRecord = false;
    std::string _missingTold;  // the key whose miss was told last
};

using GuideCommands = std::vector<std::unique_ptr<GuideCommandBase>>;

// Writes the board's record into the save store now, before the tutorial saves a step or a
// section, so both reach the file together: the board writes its record a moment after a
// change, and a game ended in between kept a recorded merge step but lost the merge itself
// (the first quest then never became ready).
void SaveBoardWithGuide();

}  // namespace Game::Logics::Guide
