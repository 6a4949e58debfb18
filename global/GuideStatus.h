// What the layers below the tutorial know of it: whether its strong machine is playing a section
// (the board reads it: scripted spawns, no duplicates while a section runs), and the hook by
// which the hall asks it to start a section. The tutorial (guide/) sets both; the one instance
// is Context::guide.
#pragma once

#include <functional>
#include <string>

namespace Game::Logics::Global {

class GuideStatus {
  public:
    using Starter = std::function<bool(const std::string& section)>;

    bool StrongMachineRunning() const { return _strongRunning; }
    void SetStrongMachineRunning(bool running) { _strongRunning = running; }

    // Starts the named section; false when it did not start (or no tutorial is present).
    bool Run(const std::string& section) const { return _starter && _starter(section); }
    void SetStarter(Starter starter) { _starter = std::move(starter); }

  private:
    bool _strongRunning = false;
    Starter _starter;
};

}  // namespace Game::Logics::Global
