// The dark layer of the tutorial's mask: fills its rectangle except the holes over the targets,
// which it finds again at every draw so the holes follow their targets. It catches every tap on
// it, holes included; the mask's click area over the target sits above it.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace Game::Logics::Guide {

class GuideMaskShade : public engine::Graphic {
  public:
    std::vector<engine::Ref<engine::GameObject>> holes;

    void Draw(const engine::GraphicDraw& draw) override;

    // The parts of `area` outside every hole, as rectangles (a grid over the holes' edges).
    static std::vector<engine::RectF> Outside(const engine::RectF& area,
                                              const std::vector<engine::RectF>& holes);
};

}  // namespace Game::Logics::Guide
