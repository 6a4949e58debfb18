/*
 * Routes an object's removal to the "UI" pool or to the base class, and fits its panel to a part
 * of the screen.
 */
#include "kit/ui/UIObject.h"

#include <sstream>

#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/ui/SafeArea.h"
#include "kit/Log.h"
#include "kit/ui/UIManager.h"

namespace ZRKit::UI {

void UIObject::Destroy() {
    // The pool is asked first, because the base Destroy would destroy a spawned object instead of
    // returning it for reuse.
    if (UIManager::IsSpawned(gameObject()))
        UIManager::Despawn(gameObject(), 0);
    else
        ZRBehavior::Destroy();
}

void UIObject::ApplySafeArea(const engine::RectF& rect) {
    engine::Vec2 screen = engine::Engine::Current().Service<engine::Display>().screenSize();
    engine::SafeArea::Apply(gameObject(), rect, screen);
    std::ostringstream line;
    line << "New safe area applied to " << gameObject().name << ": x=" << rect.x << ", y=" << rect.y
         << ", w=" << rect.w << ", h=" << rect.h << " on full extents w=" << screen.x
         << ", h=" << screen.y;
    Log::Info(line.str());
}

}  // namespace ZRKit::UI
