// What the layers below the tutorial know of it: whether its strong machine is playing a section
// (the board reads it: scripted spawns, no duplicates while a section runs), and the hook by
// which the hall asks it to start a section. The tutorial (guide/) sets both; the one instance
// is Context::guide. It also says which board items the tutorial still has to point at, so the
// board keeps them (the status bar does not sell them).
#pragma once

#include <functional>
#include <string>

namespace Game::Logics::Global {

class GuideStatus {
  public:
    using Starter = std::function<bool(const std::string& section)>;
    using ItemCheck = std::function<bool(const std::string& itemId, int level)>;

    bool StrongMachineRunning() const { return _strongRunning; }
    void SetStrongMachineRunning(bool running) { _strongRunning = running; }

    // Starts the named section; false when it did not start (or no tutorial is present).
    bool Run(const std::string& section) const { return _starter && _starter(section); }
    void SetStarter(Starter starter) { _starter = std::move(starter); }

    // True while a section not yet finished still points at an item of this id and level.
    bool NeedsItem(const std::string& itemId, int level) const {
        return _needsItem && _needsItem(itemId, level);
    }
    void SetItemCheck(ItemCheck check) { _needsItem = std::move(check); }

  private:
    bool _strongRunning = false;
    Starter _starter;
    ItemCheck _needsItem;
};

}  // namespace Game::Logics::Global
