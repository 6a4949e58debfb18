// The first scene: fades the logo in over two seconds, then loads "Login".
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace ZRKit::UI {

class SplashCtl : public engine::Component {
public:
    static constexpr float FadeSeconds = 2.0f;

    // Applies the logo's alpha (0..1); set by the scene that places the logo.
    std::function<void(float)> setLogoAlpha;

    void Awake() override;
    void Start() override;

    float logoAlpha() const { return _alpha; }

private:
    engine::Routine FadeInThenLogin();
    float _alpha = 0;
};

}  // namespace ZRKit::UI
