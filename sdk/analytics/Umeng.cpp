/*
 * Writes Umeng events to the shared AnalyticsLog under the sink name "umeng" and keeps the log
 * switch and channel id per engine. Event reads neither of them, so it also works before the start
 * call.
 */
#include "sdk/analytics/Umeng.h"

#include "engine/platform/AnalyticsLog.h"
#include "kit/Log.h"
#include "kit/pattern/PerEngine.h"
#include "kit/util/Utils.h"

namespace Game::Logics::SDK {
namespace {
struct UmengState {
    // Governs the start-up line only; events are written and the channel id is stored whatever it
    // says.
    bool logEnabled = true;
    std::string channelId;
};
// The current engine's.
UmengState& state() {
    return ZRKit::PerEngine<UmengState>();
}
}  // namespace

void Umeng::SetLogEnabled(bool enabled) {
    state().logEnabled = enabled;
}

void Umeng::StartWithAppKeyAndChannelId(const std::string& appKey, const std::string& channelId) {
    state().channelId = channelId;
    // The key stays in the settings: only its length shows that one is configured.
    if (state().logEnabled)
        ZRKit::Log::Info("Umeng started, channel " + channelId + ", key of " +
                         std::to_string(appKey.size()) + " digits");
}

void Umeng::Event(const std::string& eventId) {
    // The empty map still yields an attributes object, so both overloads write records of the same
    // shape.
    Event(eventId, {});
}

void Umeng::Event(const std::string& eventId,
                  const std::map<std::string, std::string>& attributes) {
    engine::Json attrs = engine::Json::object();
    for (const auto& [k, v] : attributes)
        attrs[k] = v;
    engine::AnalyticsLog::Write(ZRKit::Utils::GetNowSeconds(), "umeng", eventId, attrs);
}

std::string Umeng::ChannelId() {
    return state().channelId;
}

}  // namespace Game::Logics::SDK
