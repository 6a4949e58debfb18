/*
 * Turns the safe area into anchors before each layout. An area from y = 100, 1800 high, on a 2000
 * high screen gives anchors 0.05 and 0.95.
 */
#include "engine/ui/SafeArea.h"

#include "engine/Engine.h"
#include "engine/render/Display.h"

namespace engine {

void SafeArea::Apply(GameObject& object, const RectF& area, Vec2 screenSize) {
    // Avoids dividing by zero; the object keeps its rect.
    if (screenSize.x <= 0 || screenSize.y <= 0) return;
    RectData& r = object.rect;
    r.anchorMin = {area.x / screenSize.x, area.y / screenSize.y};
    r.anchorMax = {(area.x + area.w) / screenSize.x, (area.y + area.h) / screenSize.y};
    r.size = {0, 0};
    object.transform.localPosition.x = 0;
    object.transform.localPosition.y = 0;
}

void SafeArea::LayoutSelf() {
    Display& d = Engine::Current().Service<Display>();
    Apply(gameObject(), d.safeArea(), d.screenSize());
}

}  // namespace engine
