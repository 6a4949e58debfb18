// What the layers below the tutorial know of it: whether its strong machine is playing a section
// (the board reads it: scripted spawns, no duplicates while a section runs), and the hook by
// which the hall asks it to start a section. The tutorial (guide/) sets both.
#pragma once

#include <functional>
#include <string>

namespace Game::Logics::Global {

class GuideStatus {
  public:
    GuideStatus() = delete;

    using Starter = std::function<bool(const std::string& section)>;

    static bool StrongMachineRunning() { return strongRunning_; }
    static void SetStrongMachineRunning(bool running) { strongRunning_ = running; }

    // Starts the named section; false when it did not start (or no tutorial is present).
    static bool Run(const std::string& section) { return starter_ && starter_(section); }
    static void SetStarter(Starter starter) { starter_ = std::move(starter); }

  private:
    static inline bool strongRunning_ = false;
    static inline Starter starter_;
};

}  // namespace Game::Logics::Global
