// Whether the tutorial's strong machine is playing a section. The tutorial (guide/) sets it;
// the board, which sits below the tutorial, reads it (scripted spawns, no duplicates while a
// section runs).
#pragma once

namespace Game::Logics::Global {

class GuideStatus {
  public:
    GuideStatus() = delete;

    static bool StrongMachineRunning() { return strongRunning_; }
    static void SetStrongMachineRunning(bool running) { strongRunning_ = running; }

  private:
    static inline bool strongRunning_ = false;
};

}  // namespace Game::Logics::Global
