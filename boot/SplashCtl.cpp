/*
 * Runs the splash as one routine begun in Start, which pushes a growing alpha through the scene's
 * setter and then switches scenes.
 */
#include "boot/SplashCtl.h"

#include <algorithm>

#include "engine/Engine.h"
#include "sdk/SDK.h"

namespace ZRKit::UI {

void SplashCtl::Awake() {
    Game::Logics::SDK::SDK::InitGameAnalytics();
}

void SplashCtl::Start() {
    _alpha = 0;
    if (setLogoAlpha) setLogoAlpha(0);
    StartRoutine(FadeInThenLogin());
}

engine::Routine SplashCtl::FadeInThenLogin() {
    double elapsed = 0;
    while (elapsed < FadeSeconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Engine::Current().deltaTime();
        // The last frame can overshoot FadeSeconds, so the ratio is capped at 1.
        _alpha = static_cast<float>(std::min(1.0, elapsed / FadeSeconds));
        if (setLogoAlpha) setLogoAlpha(_alpha);
    }
    engine::Engine::Current().scenes().LoadScene("Login");
}

}  // namespace ZRKit::UI
