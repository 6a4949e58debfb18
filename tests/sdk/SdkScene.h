// A headless screen for the SDK tests: an empty scene with the main-thread queue and a toast
// stand-in that records what the SDK layer tells the player, the test ad network in a chosen
// mode, and the ad events counted as they arrive (with the thread they arrive on).
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Scene.h"
#include "engine/testing/Driver.h"
#include "kit/Loom.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/net/NetState.h"
#include "sdk/PlatformSettings.h"
#include "sdk/SdkTip.h"
#include "sdk/ad/AdManager.h"
#include "sdk/testads/TestAdOverlay.h"

namespace sdktest {

using namespace Game::Logics::SDK;

struct SdkScene {
    engine::testkit::Driver driver;
    std::vector<std::string> tips;
    int completed = 0, skipped = 0, shown = 0;
    bool offMainThread = false;  // an ad event arrived on another thread
    std::thread::id mainThread = std::this_thread::get_id();

    explicit SdkScene(TestAdMode mode = TestAdMode::Fill) {
        PlatformSettings::Reset();
        PlatformSettings::Instance().testAdMode = mode;
        AdManager::Reset();
        driver.engine().scenes().Register("sdk", [](engine::Scene&) { ZRKit::Loom::Initialize(); });
        driver.LoadScene("sdk");
        SdkTip::SetHandler([this](const std::string& m) { tips.push_back(m); });
        Count(ZRKit::GameEvent::AdSomeoneCompleted, &completed);
        Count(ZRKit::GameEvent::AdSomeoneSkipped, &skipped);
        Count(ZRKit::GameEvent::AdSomeoneShow, &shown);
        ZRKit::Net::NetState::HasNetwork() = true;
    }
    ~SdkScene() {
        SdkTip::SetHandler({});
        AdManager::Reset();
        PlatformSettings::Reset();
        ZRKit::Net::NetState::HasNetwork() = false;
    }

    void Count(ZRKit::GameEvent e, int* counter) {
        ZRKit::EventManager::AddListener(e, counter, [this, counter](const std::any& p) {
            if (std::this_thread::get_id() != mainThread) offMainThread = true;
            if (std::any_cast<AdResult>(&p)) ++*counter;
        });
    }
    // Lets the worker threads finish and the main thread take their results.
    void Settle(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            driver.engine().workers().WaitIdle();
            driver.Step(1);
        }
    }
    bool OverlayUp() { return driver.FindObject(TestAdOverlay::ObjectName) != nullptr; }
    // Waits out the countdown and closes the ad.
    bool WatchToTheEnd() {
        Settle();
        driver.StepSeconds(PlatformSettings::Instance().testAdCountdownSeconds + 0.1);
        Settle();
        bool closed =
            static_cast<bool>(driver.TapObject(std::string(TestAdOverlay::ObjectName) + "/Close"));
        Settle();
        return closed;
    }
    bool SkipIt() {
        Settle();
        driver.StepSeconds(1);
        bool tapped =
            static_cast<bool>(driver.TapObject(std::string(TestAdOverlay::ObjectName) + "/Skip"));
        Settle();
        return tapped;
    }
};

}  // namespace sdktest
