// The settings of the outside services, read from "Profiles/PlatformSettings": the ad networks'
// ids and keys, the analytics app keys, the network time servers and how the desktop's local
// test ad network behaves. The ids and keys are the dashboard values of a phone build; the
// desktop never sends them anywhere. A missing or malformed field stops start-up with a message
// naming the file and the field.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Game::Logics::SDK {

// How the local test ad network answers, so every path of the adapters can be played.
enum class TestAdMode {
    Fill,      // ads load and play; the player may watch, skip or close
    NotReady,  // loading never finishes: nothing is ever ready
    NoFill,    // every load fails with "no fill"
    Error,     // ads load but fail when shown
    Skipped,   // ads load, show, and are skipped by the player after a moment
};

// "fill", "notReady", "noFill", "error", "skipped"; false for an unknown name.
bool ParseTestAdMode(const std::string& name, TestAdMode* mode);

struct PlatformSettings {
    static constexpr const char* Address = "Profiles/PlatformSettings";
    static constexpr int TimeServerCount = 7;

    std::string unityGameId;                                               // 7 digits
    std::string unityRewardedAdUnitId;                                     // the rewarded ad unit
    std::string pangleAndroidCodeId, pangleIosCodeId;                      // 9 digits each
    std::string two33AppKey;                                               // 12 digits
    std::int32_t two33PosId = 0;                                           // 9 digits
    std::string four399AdUnionAppId;                                       // 4 digits
    std::string four399AdPos;                                              // 5 digits
    std::string four399GameKey;                                            // 6 digits
    std::string umengDefaultAppKey, umengTwo33AppKey, umengFour399AppKey;  // 24 hex digits

    // The phone build's NTP servers, in the order they are tried. Never contacted unless the
    // build profile turns network time on.
    std::array<std::string, TimeServerCount> timeServers;
    int timeReceiveTimeoutMs = 5000;  // milliseconds an NTP answer is waited for

    TestAdMode testAdMode = TestAdMode::Fill;
    float testAdCountdownSeconds = 5;     // seconds of "video" before the reward is earned
    float testAdSkippedAfterSeconds = 1;  // in Skipped mode, when the player skips

    // The settings, loaded on first use; tests and the command line change them here.
    static PlatformSettings& Instance();
    static PlatformSettings Load();
    // Forgets changes (the next Instance() reads the asset again).
    static void Reset();
};

}  // namespace Game::Logics::SDK
