/*
 * Both commands read their keys in Init and act in Exec on an overlay that GuideManager creates on
 * demand. Dialogue is done in one call, while CharacterDialogue stays Running until the "next"
 * event changes _status.
 */
#include "guide/GuideDialogueCommands.h"

#include "guide/GuideCharacterDialogue.h"
#include "guide/GuideContext.h"
#include "guide/GuideDialogue.h"
#include "guide/GuideJson.h"
#include "guide/GuideManager.h"

namespace Game::Logics::Guide {

GuideCommandStatus GuideCommandDialogue::Exec() {
    if (_closeDialogue) GuideManager::Instance()->DialogueOverlay().Hide();
    return GuideCommandStatus::Success;
}

IGuideCommander& GuideCommandDialogue::Init(int guideId, int idx, const engine::JsonIn& jd) {
    _closeDialogue = GuideJson::Bool(jd, "Close", false);
    return GuideCommandBase::Init(guideId, idx, jd);
}

GuideCommandCharacterDialogue::~GuideCommandCharacterDialogue() {
    // The listener captures this, so it must be gone before the command is.
    if (_listening) GuideContext::CancelListenEvent(this);
}

GuideCommandStatus GuideCommandCharacterDialogue::Exec() {
    GuideCharacterDialogue& dialogue = GuideManager::Instance()->CharacterDialogueOverlay();
    if (!_isShow) {
        _status = GuideCommandStatus::Success;
        dialogue.Hide();
        return _status;
    }
    // Exec runs again while the text waits, so _started keeps it from registering a second
    // listener.
    if (!_started) {
        _started = true;
        _listening = true;
        GuideContext::ListenEvent(this, [this](const std::string& name) {
            if (name != GuideContext::CharacterDialogueNext || !_listening) return;
            _status = GuideCommandStatus::Success;
            _listening = false;
            GuideContext::CancelListenEvent(this);
        });
    }
    // Also reached in the call that returns Success after "next"; this command hides the box only
    // when IsShow is false.
    dialogue.Show(_content);
    return _status;
}

IGuideCommander& GuideCommandCharacterDialogue::Init(int guideId, int idx,
                                                     const engine::JsonIn& jd) {
    _isShow = GuideJson::Bool(jd["IsShow"]);
    _content = GuideJson::String(jd, "Content", "");
    return GuideCommandBase::Init(guideId, idx, jd);
}

}  // namespace Game::Logics::Guide
