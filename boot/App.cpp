/*
 * Keeps its object alive across scene loads and turns a pause and the resume after it into one
 * event: pausing stores the real-time clock, resuming emits the difference.
 */
#include "boot/App.h"

#include <sstream>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "kit/Log.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Boot {

void App::Awake() {
    if (!gameObject().parent()) engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

void App::OnApplicationPause(bool paused) {
    if (paused) {
        ZRKit::Log::Info("进入后台");
        _startEnterBackgroundTime = engine::Time::realtimeSinceStartup();
        return;
    }
    // Subtracted as doubles and narrowed afterwards, so a long uptime costs the result no
    // precision.
    float elapsed =
        static_cast<float>(engine::Time::realtimeSinceStartup() - _startEnterBackgroundTime);
    std::ostringstream text;
    text << "前后台累计时间: " << elapsed;
    ZRKit::Log::Info(text.str());
    Emit(ZRKit::GameEvent::SystemEnterForeground, elapsed);
}

}  // namespace Game::Logics::Boot
