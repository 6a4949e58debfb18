/*
 * Starts the ads and the analytics for the channel chosen in the general settings. Init takes one
 * of three paths: it sets up no ads, creates a channel object, or initialises AdManager. The
 * channel object sits in a per-engine slot that Channel() exposes by reference; Init fills it only
 * for Four399, so callers must expect null. InitGameAnalytics picks its app key separately and
 * also runs for a channel without ads.
 */
#include "sdk/SDK.h"

#include "config/GameGeneralSettings.h"
#include "kit/Log.h"
#include "kit/pattern/PerEngine.h"
#include "sdk/PlatformSettings.h"
#include "sdk/ad/AdManager.h"
#include "sdk/ad/four399/Four399Channel.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/analytics/Umeng.h"
#include "sdk/testads/TestAdSdks.h"

namespace Game::Logics::SDK {
namespace {

using ZRKit::Profiles::General::GameChannelType;
using ZRKit::Profiles::General::GameGeneralSettings;

const char* Name(GameChannelType channel) {
    switch (channel) {
        case GameChannelType::Local:
            return "Local";
        case GameChannelType::Taptap:
            return "Taptap";
        case GameChannelType::Ohayoo:
            return "Ohayoo";
        case GameChannelType::Two33:
            return "Two33";
        case GameChannelType::Four399:
            return "Four399";
    }
    return "?";
}

}  // namespace

void SDK::Init() {
    GameChannelType channel = GameGeneralSettings::Instance().channelType;
    ZRKit::Log::Info(std::string("当前渠道") + Name(channel));
    AdManager::Reset();
    // Emptied before the early returns, so a repeated Init for another channel cannot leave the
    // old object behind.
    Channel().reset();
    if (channel == GameChannelType::Ohayoo) return;
    if (channel == GameChannelType::Four399) {
        // Stored first, so Channel() already returns the object while its Init runs.
        Channel() = std::make_shared<Four399Channel>(MakeTestFour399Operate());
        Channel()->Init({});
        return;
    }
    AdManager::Init();
}

void SDK::InitGameAnalytics() {
    const auto& keys = PlatformSettings::Instance();
    AnalyticsEvent::OpenLog();
    Umeng::SetLogEnabled(false);
    switch (GameGeneralSettings::Instance().channelType) {
        case GameChannelType::Two33:
            Umeng::StartWithAppKeyAndChannelId(keys.umengTwo33AppKey, "233");
            break;
        case GameChannelType::Four399:
            Umeng::StartWithAppKeyAndChannelId(keys.umengFour399AppKey, "4399");
            break;
        // Local, Taptap and Ohayoo share the default key.
        default:
            Umeng::StartWithAppKeyAndChannelId(keys.umengDefaultAppKey, "Umeng");
            break;
    }
}

std::shared_ptr<IChannel>& SDK::Channel() {
    return ZRKit::PerEngine<std::shared_ptr<IChannel>>();
}

}  // namespace Game::Logics::SDK
