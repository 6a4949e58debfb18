// Where reward icons fly to: the world positions (popup root's canvas, y up, origin at the
// screen centre) of the status bar's gold, diamond, energy and experience counters. The
// defaults stand where the hall's top bar is laid out; the hall sets the real ones when its
// status bar is built.
#pragma once

#include "engine/Math.h"

namespace Game::Logics::Global {

struct StatusBarTargets {
    engine::Vec3 ExpBarPos{-270, 582, 0};
    engine::Vec3 EnergyBarPos{-90, 582, 0};
    engine::Vec3 GoldBarPos{90, 582, 0};
    engine::Vec3 DiamondBarPos{270, 582, 0};
};

}  // namespace Game::Logics::Global
