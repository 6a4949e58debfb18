/*
 * Maps the "Type" text of a script element to a number, the number to a command class, and a whole
 * "Commands" array to initialised commands in script order. ParseCommands ties the steps together;
 * GuideSection also uses ParseType alone to look for ItemFingers without building anything.
 */
#include "guide/GuideUtils.h"

#include <array>
#include <string_view>

#include "guide/GuideCommandFinger.h"
#include "guide/GuideCommandItemFinger.h"
#include "guide/GuideCommandModifier.h"
#include "guide/GuideDialogueCommands.h"
#include "guide/GuideFlowCommands.h"
#include "guide/GuideJson.h"
#include "guide/GuideMaskCommands.h"
#include "guide/GuideStepCommands.h"
#include "kit/Log.h"

namespace Game::Logics::Guide::GuideUtils {

namespace {

// A name's position is its GuideCommandType value, so the order here has to follow the enum; a new
// type needs its name at the matching place and a case in Create.
constexpr std::array<std::string_view, static_cast<int>(GuideCommandType::Max)> TypeNames = {
    "Sequence",  "Parallel",         "Click",     "Save",  "Mask",   "Wait",       "WaitEvent",
    "Highlight", "Finger",           "SendEvent", "Pause", "Resume", "ItemFinger", "Dialogue",
    "Modifier",  "CharacterDialogue"};

}  // namespace

int ParseType(const std::string& text) {
    for (std::size_t i = 0; i < TypeNames.size(); ++i)
        if (TypeNames[i] == text) return static_cast<int>(i);
    // A number names the type by its value.
    std::size_t used = 0;
    // std::stoi throws for text that does not start with a number and for one too large for int;
    // both end in the Sequence fallback.
    try {
        int n = std::stoi(text, &used);
        // The whole text has to be the number: "12" gives 12, while "12a" stops after two of its
        // three characters and becomes Sequence.
        if (used == text.size()) return n;
    } catch (const std::exception&) {
    }
    return static_cast<int>(GuideCommandType::Sequence);
}

// The caller owns the new command, which still needs its Init before it can run.
std::unique_ptr<GuideCommandBase> Create(int type) {
    switch (static_cast<GuideCommandType>(type)) {
        case GuideCommandType::Sequence:
            return std::make_unique<GuideCommandSequence>();
        case GuideCommandType::Parallel:
            return std::make_unique<GuideCommandParallel>();
        case GuideCommandType::Save:
            return std::make_unique<GuideCommandSave>();
        case GuideCommandType::Wait:
            return std::make_unique<GuideCommandWait>();
        case GuideCommandType::WaitEvent:
            return std::make_unique<GuideCommandWaitEvent>();
        case GuideCommandType::SendEvent:
            return std::make_unique<GuideCommandSendEvent>();
        case GuideCommandType::Pause:
            return std::make_unique<GuideCommandPause>();
        case GuideCommandType::Resume:
            return std::make_unique<GuideCommandResume>();
        case GuideCommandType::Mask:
            return std::make_unique<GuideCommandMask>();
        case GuideCommandType::Click:
            return std::make_unique<GuideCommandClick>();
        case GuideCommandType::Highlight:
            return std::make_unique<GuideCommandHighlight>();
        case GuideCommandType::Dialogue:
            return std::make_unique<GuideCommandDialogue>();
        case GuideCommandType::CharacterDialogue:
            return std::make_unique<GuideCommandCharacterDialogue>();
        case GuideCommandType::Finger:
            return std::make_unique<GuideCommandFinger>();
        case GuideCommandType::ItemFinger:
            return std::make_unique<GuideCommandItemFinger>();
        case GuideCommandType::Modifier:
            return std::make_unique<GuideCommandModifier>();
        default:
            return nullptr;
    }
}

GuideCommands ParseCommands(int id, const engine::JsonIn& jd, int idx) {
    GuideCommands result;
    auto commands = jd.Optional("Commands");
    if (!commands) return result;
    for (std::size_t i = 0; i < commands->Size(); ++i) {
        engine::JsonIn element = commands->At(i);
        int type = ParseType(GuideJson::String(element["Type"]));
        // ParseType can return a number such as -3 or 99, so the range is checked before Create;
        // both ways of failing end in the same null.
        std::unique_ptr<GuideCommandBase> command =
            type >= 0 && type < static_cast<int>(GuideCommandType::Max) ? Create(type) : nullptr;
        if (!command) {
            ZRKit::Log::Error("未知的引导命令 " + std::to_string(type) + " (" + element.file() +
                              ": " + element.path() + ")");
            continue;
        }
        // At the top level the step is the array position: if element 1 of three is left out, the
        // others still get 0 and 2, so recorded steps keep their meaning. Called with idx 2, every
        // command gets 2.
        command->Init(id, idx == -1 ? static_cast<int>(i) : idx, element);
        result.push_back(std::move(command));
    }
    return result;
}

}  // namespace Game::Logics::Guide::GuideUtils
