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

    static bool StrongMachineRunning() { return _strongRunning; }
    static void SetStrongMachineRunning(bool running) { _strongRunning = running; }

    // Starts the named section; false when it did not start (or no tutorial is present).
    static bool Run(const std::string& section) { return _starter && _starter(section); }
    static void SetStarter(Starter starter) { _starter = std::move(starter); }

  private:
    static inline bool _strongRunning = false;
    static inline Starter _starter;
};

}  // namespace Game::Logics::Global
