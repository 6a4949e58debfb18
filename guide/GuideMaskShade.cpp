/*
 * Draws the dark layer as plain rectangles around the holes. Each draw asks for the current canvas
 * rectangles of the active targets, rounds them outwards and fills what Outside leaves over. An
 * inactive or vanished target gives no hole, so its place is dark.
 */
#include "guide/GuideMaskShade.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace Game::Logics::Guide {

// Every hole edge becomes a grid line, so a cell lies wholly inside or wholly outside a hole and
// testing its centre is enough. For an area of 100 by 100 with a hole at 40, 40 of 20 by 20, the
// lines on both axes are 0, 40, 60, 100. Of the nine cells the middle one is left out, and joining
// along rows leaves four rectangles.
std::vector<engine::RectF> GuideMaskShade::Outside(const engine::RectF& area,
                                                   const std::vector<engine::RectF>& holes) {
    std::vector<float> xs{area.x, area.right()}, ys{area.y, area.bottom()};
    for (const auto& h : holes) {
        // Clamping keeps the grid within the area. A hole wholly outside it collapses onto an
        // edge, and the duplicate lines are then removed.
        xs.push_back(std::clamp(h.x, area.x, area.right()));
        xs.push_back(std::clamp(h.right(), area.x, area.right()));
        ys.push_back(std::clamp(h.y, area.y, area.bottom()));
        ys.push_back(std::clamp(h.bottom(), area.y, area.bottom()));
    }
    auto unique = [](std::vector<float>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    unique(xs);
    unique(ys);
    std::vector<engine::RectF> cells;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            engine::RectF cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            bool inHole = std::any_of(holes.begin(), holes.end(), [&](const engine::RectF& h) {
                return h.Contains(cell.center());
            });
            if (inHole) continue;
            // Cells side by side in a row are drawn as one.
            if (!cells.empty() && cells.back().y == cell.y && cells.back().h == cell.h &&
                cells.back().right() == cell.x)
                cells.back().w += cell.w;
            else
                cells.push_back(cell);
        }
    }
    return cells;
}

void GuideMaskShade::Draw(const engine::GraphicDraw& draw) {
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    std::vector<engine::RectF> rects;
    for (const auto& hole : holes)
        if (engine::GameObject* target = hole.Get(); target && target->activeInHierarchy()) {
            // On whole canvas points, so the dark cells meet without a seam of light.
            engine::RectF r = ui.CanvasRectOf(*target);
            // Rounding outwards never trims the target: from 10.4 to 20.2 becomes x 10 with width
            // 11.
            float x = std::floor(r.x), y = std::floor(r.y);
            rects.push_back({x, y, std::ceil(r.right()) - x, std::ceil(r.bottom()) - y});
        }
    for (const auto& cell : Outside(draw.rect, rects))
        draw.renderer.FillShape(cell, {}, FinalColor(draw.tint), greyed());
}

}  // namespace Game::Logics::Guide
