// What the layers below the tutorial know of it: whether its strong machine is playing a
// section (the board reads it: scripted spawns, no duplicates while a section runs), starting a
// section (the hall asks for one), and which board items the tutorial still has to point at, so
// the board keeps them (the status bar does not sell them). The tutorial's manager
// (guide/GuideManager) implements it; Context::tutorial() reaches it.
//
//   if (!Context::tutorial().IsSectionRunning()) Context::tutorial().StartSection("Play_Guide");
#pragma once

#include <string>

namespace Game::Logics::Global {

class GuideStatus {
  public:
    virtual ~GuideStatus() = default;

    // True while the strong machine plays a section.
    virtual bool IsSectionRunning() const = 0;
    // Starts the named section; false when it did not start.
    virtual bool StartSection(const std::string& section) = 0;
    // True while a section not yet finished still points at an item of this id and level.
    virtual bool PointsAtItem(const std::string& itemId, int level) = 0;
};

}  // namespace Game::Logics::Global
