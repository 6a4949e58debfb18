// The tutorial commands of the two text boxes: Dialogue (closes the finger's dialogue; the
// finger commands show it) and CharacterDialogue (the character speaks until the player taps
// "next", or is sent away).
#pragma once

#include <string>

#include "guide/GuideCommand.h"

namespace Game::Logics::Guide {

class GuideCommandDialogue : public GuideCommandBase {
  public:
    GuideCommandType Type() const override { return GuideCommandType::Dialogue; }
    GuideCommandStatus Exec() override;
    IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd) override;

  private:
    bool _closeDialogue = false;
};

class GuideCommandCharacterDialogue : public GuideCommandBase {
  public:
    ~GuideCommandCharacterDialogue() override;
    GuideCommandType Type() const override { return GuideCommandType::CharacterDialogue; }
    GuideCommandStatus Exec() override;
    IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd) override;

  private:
    bool _isShow = false;
    std::string _content;
    bool _listening = false;
    bool _started = false;
    GuideCommandStatus _status = GuideCommandStatus::Running;
};

}  // namespace Game::Logics::Guide
