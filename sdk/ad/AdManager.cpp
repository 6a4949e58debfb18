/*
 * Installs one ad network adapter per engine and puts every request through the same gate: network
 * first, then readiness, then a show opened in AdShows before the adapter plays it. The adapter
 * later comes back through EndShow, which tips the player, settles the payee and announces a
 * watched ad. Init or Use must run first, since without an adapter every request made with a
 * network ends as NotReady.
 */
#include "sdk/ad/AdManager.h"

#include "config/GameGeneralSettings.h"
#include "engine/i18n/Localization.h"
#include "kit/Log.h"
#include "kit/event/GameEvent.h"
#include "kit/net/NetState.h"
#include "kit/pattern/PerEngine.h"
#include "sdk/SdkTip.h"
#include "sdk/ad/MainThread.h"
#include "sdk/ad/four399/Four399Impl.h"
#include "sdk/ad/pangle/PangleAdImpl.h"
#include "sdk/ad/two33/Two33Impl.h"
#include "sdk/ad/unity/UnityAdImpl.h"
#include "sdk/testads/TestAdSdks.h"

namespace Game::Logics::SDK {
namespace {

using ZRKit::Profiles::General::GameAdChannel;
using ZRKit::Profiles::General::GameGeneralSettings;

const char* Name(GameAdChannel channel) {
    switch (channel) {
        case GameAdChannel::Unity:
            return "Unity";
        case GameAdChannel::Pangle:
            return "Pangle";
        case GameAdChannel::Two33:
            return "Two33";
        case GameAdChannel::Four399:
            return "Four399";
    }
    return "?";
}

}  // namespace

void AdManager::Init() {
    GameAdChannel channel = GameGeneralSettings::Instance().adChannel;
    ZRKit::Log::Info(std::string("当前广告渠道：") + Name(channel));
    // Every network's SDK is answered by the local test ad network on the desktop.
    switch (channel) {
        case GameAdChannel::Four399:
            installed() = std::make_shared<Four399Impl>(MakeTestFour399AdUnion());
            break;
        case GameAdChannel::Two33:
            installed() = std::make_shared<Two33Impl>(MakeTestTwo33());
            break;
        case GameAdChannel::Pangle:
            installed() = std::make_shared<PangleAdImpl>(MakeTestPangle());
            break;
        // Unity, and any value without a case above, gets the Unity adapter.
        default:
            installed() = std::make_shared<UnityAdImpl>(MakeTestUnityAds());
            break;
    }
    // The 4399 and Pangle adapters derive from enable_shared_from_this, so a shared_ptr must own
    // them before they can hand out weak references to themselves.
    installed()->Init();
}

bool AdManager::IsReady(const std::string& adPlacementId) {
    return installed() && installed()->IsReady(adPlacementId);
}

AdShowResult AdManager::ShowAd(const std::string& placementId, AdShows::Payee payee) {
    AdShows::Get().Asked();
    if (!ZRKit::Net::NetState::HasNetwork()) {
        SdkTip::Show(engine::Localization::Get().Text(NoNetworkTip));
        return AdShowResult::NoNetwork;
    }
    if (!IsReady(placementId)) {
        SdkTip::Show(engine::Localization::Get().Text(NotReadyTip));
        return AdShowResult::NotReady;
    }
    // Begun before the adapter's Show, so an outcome reported from inside that call still finds
    // this payee.
    AdShows::Get().Begin(std::move(payee));
    installed()->Show(placementId);
    return AdShowResult::Shown;
}

void AdManager::EndShow(AdOutcome outcome, const std::string& placementId, bool playerTold) {
    auto& shows = AdShows::Get();
    // With no show running, a repeated callback tips nobody and reaches no payee.
    if (shows.current()) {
        auto& terms = engine::Localization::Get();
        // Must come before End, which moves the payee out and would make hasPayee false. A show
        // begun without a payee is skipped without a tip.
        if (outcome == AdOutcome::Skipped && shows.hasPayee()) SdkTip::Show(terms.Text(SkippedTip));
        if (outcome == AdOutcome::Failed && !playerTold) SdkTip::Show(terms.Text(FailedTip));
        shows.End(outcome);
    }
    // Sent after End, so the payee has already been called when the event goes out.
    if (outcome == AdOutcome::Watched)
        NotifyAdEvent(ZRKit::GameEvent::AdSomeoneCompleted, placementId);
}

std::shared_ptr<IAdChanel>& AdManager::installed() {
    return ZRKit::PerEngine<std::shared_ptr<IAdChanel>>();
}

}  // namespace Game::Logics::SDK
