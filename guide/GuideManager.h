// The tutorial's manager. For now it only answers whether the tutorial's strong machine is
// playing a section, which the board asks (scripted spawns, no duplicates while it runs). The
// machine itself sets the flag once it exists; tests set it directly.
#pragma once

namespace Game::Logics::Guide {

class GuideManager {
  public:
    GuideManager() = delete;

    // True while the strong machine runs a section (default false).
    static bool StrongMachineRunning() { return strongRunning_; }
    static void SetStrongMachineRunning(bool running) { strongRunning_ = running; }

  private:
    static inline bool strongRunning_ = false;
};

}  // namespace Game::Logics::Guide
