/*
 * Asks the display for its safe area once, on Awake, and applies it.
 */
#include "kit/ui/SafeAreaPanel.h"

#include "engine/Engine.h"
#include "engine/render/Display.h"

namespace ZRKit::UI {

void SafeAreaPanel::Awake() {
    ApplySafeArea(engine::Engine::Current().Service<engine::Display>().safeArea());
}

}  // namespace ZRKit::UI
