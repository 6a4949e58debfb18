// Where reward icons fly to: the status bar's gold, diamond, energy and experience counters,
// as world positions (the canvas world: y up, origin at the screen centre). The hall's status
// bar is the one implementation; the wiring connects it to the port Context::statusBar().
//
//   if (StatusBarTargets* bar = Context::statusBar().Get()) target = bar->GoldBarPos();
#pragma once

#include "engine/Vec.h"
#include "kit/ui/UIObject.h"

namespace Game::Logics::Global {

class StatusBarTargets : public ZRKit::UI::UIObject {
  public:
    // The world position of the energy counter's text.
    virtual engine::Vec3 EnergyBarPos() const = 0;
    // The world position of the gold counter's text.
    virtual engine::Vec3 GoldBarPos() const = 0;
    // The world position of the diamond counter's text.
    virtual engine::Vec3 DiamondBarPos() const = 0;
    // The world position of the experience fill.
    virtual engine::Vec3 ExpBarPos() const = 0;
};

}  // namespace Game::Logics::Global
