/*
 * Both commands build their children from the same script node in Init and pass each Exec call on
 * to them. Sequence keeps its place in _idx between calls, whereas Parallel keeps no progress of
 * its own.
 */
#include "guide/GuideFlowCommands.h"

#include "guide/GuideUtils.h"

namespace Game::Logics::Guide {

GuideCommandStatus GuideCommandSequence::Exec() {
    while (_idx < _commands.size()) {
        GuideCommandStatus status = _commands[_idx]->Exec();
        if (status != GuideCommandStatus::Success) return status;
        // Recorded once, before moving on. Children that succeed at once all run in the same call,
        // and an empty list succeeds immediately.
        _commands[_idx]->TryRecord();
        ++_idx;
    }
    return GuideCommandStatus::Success;
}

IGuideCommander& GuideCommandSequence::Init(int guideId, int idx, const engine::JsonIn& jd) {
    _commands = GuideUtils::ParseCommands(guideId, jd, idx);
    return GuideCommandBase::Init(guideId, idx, jd);
}

GuideCommandStatus GuideCommandParallel::Exec() {
    bool running = false;
    for (auto& command : _commands) {
        GuideCommandStatus status = command->Exec();
        // A failure ends the call at once, so the children after it are not run this time.
        if (status == GuideCommandStatus::Failed) return status;
        // A finished child is run and recorded again while a sibling is still Running, so both
        // calls must bear repeating.
        if (status == GuideCommandStatus::Running)
            running = true;
        else
            command->TryRecord();
    }
    return running ? GuideCommandStatus::Running : GuideCommandStatus::Success;
}

IGuideCommander& GuideCommandParallel::Init(int guideId, int idx, const engine::JsonIn& jd) {
    _commands = GuideUtils::ParseCommands(guideId, jd, idx);
    return GuideCommandBase::Init(guideId, idx, jd);
}

}  // namespace Game::Logics::Guide
