// The persistent application component: measures the time spent in the background and
// announces the return with SystemEnterForeground (payload: the seconds, a float).
#pragma once

#include "kit/pattern/MonoSingleton.h"

namespace Game::Logics::Boot {

class App : public ZRKit::Pattern::MonoSingleton<App> {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    double _startEnterBackgroundTime = 0;  // real seconds since start-up
};

}  // namespace Game::Logics::Boot
