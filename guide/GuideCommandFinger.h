// The tutorial command that points the finger at one target found by its key, optionally with
// the guide dialogue beside it. It is done once the target is known; the finger stays until one
// of its "EventNames" arrives (or the Click that owns it completes).
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "global/GuideMarker.h"
#include "guide/GuideCommand.h"

namespace Game::Logics::Guide {

class GuideFinger;

class GuideCommandFinger : public GuideCommandBase {
  public:
    ~GuideCommandFinger() override;
    GuideCommandType Type() const override { return GuideCommandType::Finger; }
    GuideCommandStatus Exec() override;
    IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd) override;
    void DestroyFinger();

    // Preset by a Click that shows this finger on its own target.
    engine::Ref<Global::GuideMarker> target;
    GuideFinger* Finger() const { return _finger.Get(); }

  private:
    void BuildFinger();

    int _style = 1;
    std::string _text;
    std::vector<std::string> _eventNames;
    bool _isShowDisplay = true;
    std::string _targetId;
    std::string _animName = "Poke";
    bool _showDialogue = false;
    std::string _dialogueContent;
    bool _showDialogueMask = true;
    bool _listening = false;
    engine::Ref<GuideFinger> _finger;
};

}  // namespace Game::Logics::Guide
