// Puts the tutorial's markers on the things its sections point at in the main scene: the hall's
// buttons (keyed by their object names, "BtnBoard", "BtnShop", ...), the status bar's energy,
// the board's item queue and bag strip, the popups' buttons, every quest marker of the map
// ("Quest_<quest id>", and "Quest_Ready" while its quest can be handed in) and every cat box
// ("CatBox" while closed). Board items carry their own
// markers (GuideItemMarker, keyed by catalogue id).
#pragma once

#include <string>
#include <vector>

#include "engine/Scene.h"

namespace Game::Logics::Guide::GuideTargets {

struct FixedTarget {
    const char* key;
    const char* path;  // under the scene's roots, e.g. "UI Root/Hall/HallButtons/BtnBoard"
};

// Every target with a fixed key that MarkScene places.
const std::vector<FixedTarget>& FixedTargets();

// Marks the scene's targets; a target that is missing is logged.
void MarkScene(engine::Scene& scene);

}  // namespace Game::Logics::Guide::GuideTargets
