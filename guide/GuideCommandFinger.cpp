/*
 * Puts a finger on one marked target and leaves it there after the command itself has succeeded.
 * Init already starts listening for the events that end it, Exec retries the lookup each frame
 * until the target exists, and DestroyFinger removes the finger and the listener together.
 */
#include "guide/GuideCommandFinger.h"

#include <algorithm>

#include "guide/GuideContext.h"
#include "guide/GuideDialogue.h"
#include "guide/GuideFinger.h"
#include "guide/GuideJson.h"
#include "guide/GuideManager.h"

namespace Game::Logics::Guide {

GuideCommandFinger::~GuideCommandFinger() {
    // The listener captures this object, so it must not outlive it.
    if (_listening) GuideContext::CancelListenEvent(this);
}

GuideCommandStatus GuideCommandFinger::Exec() {
    // A preset target skips the lookup by key. Otherwise the command stays Running and tries again
    // next frame.
    if (!target) {
        if (Global::GuideMarker* found = FindTarget(_targetId))
            target = engine::Ref<Global::GuideMarker>(*found);
        if (!target) return GuideCommandStatus::Running;
    }
    // Running Exec again while the finger stands does not create a second one.
    if (!_finger) BuildFinger();
    return GuideCommandStatus::Success;
}

void GuideCommandFinger::BuildFinger() {
    GuideManager& manager = *GuideManager::Instance();
    // The dialogue first, so the finger is drawn over it.
    if (_showDialogue)
        manager.DialogueOverlay().Show(_dialogueContent, _showDialogueMask, &target->gameObject());
    GuideFinger& finger = GuideFinger::Create(manager.OverlayParent());
    _finger = engine::Ref<GuideFinger>(finger);
    finger.SetTarget(&target->gameObject());
    // Styles count from 1 in the JSON and from 0 here, so style 1 is passed as 0.
    finger.ShowStyle(_style - 1);
    finger.SetDisplayActive(_isShowDisplay);
    if (_animName == "Poke") finger.PlayPoke();
    if (_animName == "Tap") finger.PlayTap();
    finger.Update();  // in place before it is first drawn
}

void GuideCommandFinger::DestroyFinger() {
    if (GuideFinger* finger = _finger.Get()) finger->Destroy();
    _finger = nullptr;
    // The flag makes the cancel happen once, whether this or the destructor comes first. This can
    // run from inside the listener's own callback.
    if (_listening) {
        _listening = false;
        GuideContext::CancelListenEvent(this);
    }
}

IGuideCommander& GuideCommandFinger::Init(int guideId, int idx, const engine::JsonIn& jd) {
    _style = GuideJson::Int(jd["Style"]);
    if (_style < 1 || _style > GuideFinger::StyleCount) jd["Style"].Fail("a style from 1 to 7");
    _text = GuideJson::String(jd, "Text", "");
    if (auto names = jd.Optional("EventNames"))
        names->ForEach(
            [&](const engine::JsonIn& n) { _eventNames.push_back(GuideJson::String(n)); });
    _isShowDisplay = GuideJson::Bool(jd, "IsShowDisplay", true);
    _targetId = GuideJson::String(jd, "TargetId", "");
    _animName = GuideJson::String(jd, "AnimName", "Poke");
    if (auto dialogue = jd.Optional("Dialogue")) {
        _showDialogue = true;
        _dialogueContent = GuideJson::String((*dialogue)["Content"]);
        _showDialogueMask = GuideJson::Bool(*dialogue, "IsShowMask", true);
    }
    // Without event names nothing is listened for, and the finger stays until its owner calls
    // DestroyFinger. A listed event that arrives before the finger is built has no effect.
    if (!_eventNames.empty()) {
        _listening = true;
        GuideContext::ListenEvent(this, [this](const std::string& name) {
            if (_finger &&
                std::find(_eventNames.begin(), _eventNames.end(), name) != _eventNames.end())
                DestroyFinger();
        });
    }
    return GuideCommandBase::Init(guideId, idx, jd);
}

}  // namespace Game::Logics::Guide
