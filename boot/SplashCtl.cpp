#include "boot/SplashCtl.h"

#include <algorithm>

#include "engine/Engine.h"

namespace ZRKit::UI {

void SplashCtl::Awake() {
    // The analytics service of the channel starts here once the analytics module exists.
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
        _alpha = static_cast<float>(std::min(1.0, elapsed / FadeSeconds));
        if (setLogoAlpha) setLogoAlpha(_alpha);
    }
    engine::Engine::Current().scenes().LoadScene("Login");
}

}  // namespace ZRKit::UI
