// The tutorial's machine: starts at most one section at a time and plays it once per frame, at
// the end of the frame, until it ends; then asks the hall for the next one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "guide/GuideSection.h"

namespace Game::Logics::Guide {

class GuideMachine {
  public:
    // Every section; on equal names the first that can start wins.
    std::vector<std::unique_ptr<GuideSection>> guideSections;

    // Starts the first section named `guideName` that is not completed, playing it on `host`.
    // False when there is none, or when its script cannot be read (logged with its file and the
    // path of the fault; the game goes on without it). Callers check IsRunning() first.
    bool Run(const std::string& guideName, engine::Component& host);
    bool IsRunning() const { return _isRunning; }
    // The section last started (kept after it ends), or null.
    GuideSection* Current() const { return _current; }

  private:
    static engine::Routine Exec(GuideMachine* machine, GuideSection* section);
    void End(GuideSection& section);

    GuideSection* _current = nullptr;
    bool _isRunning = false;
};

}  // namespace Game::Logics::Guide
