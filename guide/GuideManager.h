// The tutorial's manager. For now it only answers whether the tutorial's strong machine is
// playing a section, which the board asks (scripted spawns, no duplicates while it runs). The
// flag itself lives in global/GuideStatus.h so the board can read it without including the
// tutorial; tests set it directly.
#pragma once

#include "global/GuideStatus.h"

namespace Game::Logics::Guide {

class GuideManager {
  public:
    GuideManager() = delete;

    // True while the strong machine runs a section (default false).
    static bool StrongMachineRunning() { return Global::GuideStatus::StrongMachineRunning(); }
    static void SetStrongMachineRunning(bool running) {
        Global::GuideStatus::SetStrongMachineRunning(running);
    }
};

}  // namespace Game::Logics::Guide
