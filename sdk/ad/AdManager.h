// The one door to rewarded video ads. Init (from SDK::Init or the 4399 channel's set-up)
// creates the adapter of the build's ad network; ShowAd checks the network and the adapter and
// starts an ad for a payee. The adapter ends the show on the main thread (EndShow): the payee
// hears how it went (AdShows), the player is told when it paid nothing, and the bus hears
// GameEvent::AdSomeoneCompleted of a watched ad (Pangle also sends AdSomeoneSkipped and
// AdSomeoneShow), with an AdResult.
//
//   AdManager::ShowAd(AdManager::AdDefaultID, [](AdOutcome o) {
//       if (o == AdOutcome::Watched) Reward();
//   });
#pragma once

#include <memory>
#include <string>

#include "sdk/ad/AdResult.h"
#include "sdk/ad/AdShows.h"
#include "sdk/ad/IAdChanel.h"

namespace Game::Logics::SDK {

// What ShowAd did; the player has already been told when it was not Shown.
enum class AdShowResult { Shown, NoNetwork, NotReady };

class AdManager {
  public:
    // The game's one rewarded placement; every caller passes it.
    static constexpr const char* AdDefaultID = "rewardedVideo";
    static constexpr const char* NoNetworkTip = "common.noNetwork";  // term keys
    static constexpr const char* NotReadyTip = "sdk.ad.notReady";
    static constexpr const char* SkippedTip = "sdk.ad.skipped";
    static constexpr const char* FailedTip = "sdk.ad.failed";

    // Creates the adapter of GameGeneralSettings.adChannel and starts it.
    static void Init();
    // Whether the adapter has an ad for the placement (false with no adapter).
    static bool IsReady(const std::string& adPlacementId);
    // Shows an ad: with no network the tip "当前无网络，请连接网络！", with none ready the tip
    // "广告尚未就绪" (and `payee` hears nothing), otherwise a show begins for `payee` and the
    // adapter shows it.
    static AdShowResult ShowAd(const std::string& placementId, AdShows::Payee payee = {});
    // The adapter's end of the ad it was showing (main thread): a skipped ad that someone
    // waited for says it paid nothing ("已跳过广告，未获得奖励"), a failed one says it failed
    // ("广告播放失败") unless the adapter has told the player (`playerTold`); then
    // the show's payee hears the outcome, once. A watched ad is announced on the bus
    // (AdSomeoneCompleted) in any case.
    static void EndShow(AdOutcome outcome, const std::string& placementId, bool playerTold = false);

    // The adapter (null before Init and in the Ohayoo distribution).
    static IAdChanel* adapter() { return installed().get(); }
    // Drops the adapter (a new run in the same process).
    static void Reset() { installed().reset(); }
    // Uses `adapter` as it is (a test's own network).
    static void Use(std::shared_ptr<IAdChanel> adapter) { installed() = std::move(adapter); }

  private:
    static std::shared_ptr<IAdChanel>& installed();  // the current engine's
};

}  // namespace Game::Logics::SDK
