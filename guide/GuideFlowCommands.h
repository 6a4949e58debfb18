// The tutorial commands that run other commands: Sequence (one after the other) and Parallel
// (all at once, every frame).
#pragma once

#include "guide/GuideCommand.h"

namespace Game::Logics::Guide {

class GuideCommandSequence : public GuideCommandBase {
  public:
    GuideCommandType Type() const override { return GuideCommandType::Sequence; }
    // Runs the children from the first unfinished one; a Running or Failed child ends the call
    // with its status and runs again next time.
    GuideCommandStatus Exec() override;
    IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd) override;

  private:
    GuideCommands _commands;
    std::size_t _idx = 0;
};

class GuideCommandParallel : public GuideCommandBase {
  public:
    GuideCommandType Type() const override { return GuideCommandType::Parallel; }
    // Runs every child on every call, finished or not; Running while any child runs.
    GuideCommandStatus Exec() override;
    IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd) override;

  private:
    GuideCommands _commands;
};

}  // namespace Game::Logics::Guide
