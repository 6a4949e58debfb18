// The tutorial's small flow commands: Save (marks the section finished), Wait (scaled game
// seconds), WaitEvent (a guide event, listened for from the section's start), SendEvent, and
// Pause and Resume (markers in a script; they do nothing).
#pragma once

#include <string>

#include "guide/GuideCommand.h"

namespace Game::Logics::Guide {

class GuideCommandSave : public GuideCommandBase {
  public:
    GuideCommandType Type() const override { return GuideCommandType::Save; }
    GuideCommandStatus Exec() override;
};

class GuideCommandWait : public GuideCommandBase {
  public:
    GuideCommandType Type() const override { return GuideCommandType::Wait; }
    GuideCommandStatus Exec() override;
    IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd) override;

  private:
    float _waitSec = 0;
    double _start = -1;  // the game time of the first call
    GuideCommandStatus _status = GuideCommandStatus::Running;
};

class GuideCommandWaitEvent : public GuideCommandBase {
  public:
    ~GuideCommandWaitEvent() override;
    GuideCommandType Type() const override { return GuideCommandType::WaitEvent; }
    GuideCommandStatus Exec() override { return _status; }
    IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd) override;

  private:
    std::string _eventName;
    bool _listening = false;
    GuideCommandStatus _status = GuideCommandStatus::Running;
};

class GuideCommandSendEvent : public GuideCommandBase {
  public:
    GuideCommandType Type() const override { return GuideCommandType::SendEvent; }
    GuideCommandStatus Exec() override;
    IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd) override;

  private:
    std::string _eventName;
};

class GuideCommandPause : public GuideCommandBase {
  public:
    GuideCommandType Type() const override { return GuideCommandType::Pause; }
    GuideCommandStatus Exec() override { return GuideCommandStatus::Success; }
};

class GuideCommandResume : public GuideCommandBase {
  public:
    GuideCommandType Type() const override { return GuideCommandType::Resume; }
    GuideCommandStatus Exec() override { return GuideCommandStatus::Success; }
};

}  // namespace Game::Logics::Guide
