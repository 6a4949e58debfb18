/*
 * Carries out the small flow steps of a script. Save and SendEvent finish within one Exec, while
 * the two waits keep answering Running until their time has passed or their event has come.
 * Parameters are read from the JSON in Init, before the first Exec.
 */
#include "guide/GuideStepCommands.h"

#include "database/DB.h"
#include "database/guide/GuideDbo.h"
#include "engine/Time.h"
#include "guide/GuideContext.h"
#include "guide/GuideJson.h"

namespace Game::Logics::Guide {

GuideCommandStatus GuideCommandSave::Exec() {
    SaveBoardWithGuide();
    Database::DB::guideDbo().Save(GuideId);
    return GuideCommandStatus::Success;
}

// The clock starts at the first Exec, not at Init, so time spent in earlier steps does not count.
// With a wait of 2 and a first call at 10.0, it succeeds on the first call at 12.0 or later.
GuideCommandStatus GuideCommandWait::Exec() {
    if (_status != GuideCommandStatus::Running) return _status;
    double now = engine::Time::time();
    if (_start < 0) _start = now;
    if (now - _start >= _waitSec) _status = GuideCommandStatus::Success;
    return _status;
}

IGuideCommander& GuideCommandWait::Init(int guideId, int idx, const engine::JsonIn& jd) {
    _waitSec = GuideJson::Float(jd["Time"]);
    return GuideCommandBase::Init(guideId, idx, jd);
}

// The listener captures this, so it must not outlive the command.
GuideCommandWaitEvent::~GuideCommandWaitEvent() {
    if (_listening) GuideContext::CancelListenEvent(this);
}

IGuideCommander& GuideCommandWaitEvent::Init(int guideId, int idx, const engine::JsonIn& jd) {
    _eventName = GuideJson::String(jd["EventName"]);
    GuideCommandBase::Init(guideId, idx, jd);
    // Listening from Init on means that an event sent before this step is reached still counts.
    _listening = true;
    GuideContext::ListenEvent(this, [this](const std::string& name) {
        if (name != _eventName || !_listening) return;
        _status = GuideCommandStatus::Success;
        _listening = false;
        GuideContext::CancelListenEvent(this);
    });
    return *this;
}

GuideCommandStatus GuideCommandSendEvent::Exec() {
    GuideContext::Emit(_eventName);
    return GuideCommandStatus::Success;
}

IGuideCommander& GuideCommandSendEvent::Init(int guideId, int idx, const engine::JsonIn& jd) {
    _eventName = GuideJson::String(jd["EventName"]);
    return GuideCommandBase::Init(guideId, idx, jd);
}

}  // namespace Game::Logics::Guide
