/*
 * Reads the outside services' settings from one asset, checking the fields as they are copied into
 * a plain struct. The first Instance() call in an engine runs Load and keeps the result in a
 * per-engine slot. Later calls hand out the same mutable object, so a change made through it is
 * seen by every caller until Reset empties the slot. Load itself bypasses the slot and returns a
 * fresh copy.
 */
#include "sdk/PlatformSettings.h"

#include <memory>
#include <utility>

#include "engine/Assets.h"
#include "kit/pattern/PerEngine.h"

namespace Game::Logics::SDK {
namespace {

constexpr std::pair<const char*, TestAdMode> kModes[] = {
    {"fill", TestAdMode::Fill},       {"notReady", TestAdMode::NotReady},
    {"noFill", TestAdMode::NoFill},   {"error", TestAdMode::Error},
    {"skipped", TestAdMode::Skipped},
};

// Read once per engine (a game), on first use.
std::unique_ptr<PlatformSettings>& cached() {
    return ZRKit::PerEngine<std::unique_ptr<PlatformSettings>>();
}

// A string of exactly `count` characters each accepted by `ok`.
std::string Digits(const engine::JsonIn& in, std::size_t count, bool hex = false) {
    // Ids stay text, so leading zeros survive and the length can be checked exactly; upper-case
    // hex is refused.
    std::string s = in.AsString();
    bool good = s.size() == count;
    for (char c : s)
        good = good && ((c >= '0' && c <= '9') || (hex && c >= 'a' && c <= 'f'));
    if (!good) in.Fail(std::to_string(count) + (hex ? " lower-case hex digits" : " digits"));
    return s;
}

}  // namespace

bool ParseTestAdMode(const std::string& name, TestAdMode* mode) {
    // The match is exact and case-sensitive, and `mode` is left untouched when no name fits.
    for (const auto& [n, m] : kModes)
        if (name == n) {
            *mode = m;
            return true;
        }
    return false;
}

PlatformSettings PlatformSettings::Load() {
    engine::JsonIn in = engine::Assets::Read(Address);
    PlatformSettings s;
    engine::JsonIn unity = in["unityAds"], pangle = in["pangle"], two33 = in["two33"],
                   four399 = in["four399"], umeng = in["umeng"];
    s.unityGameId = Digits(unity["gameId"], 7);
    s.unityRewardedAdUnitId = unity.String("rewardedAdUnitId");
    if (s.unityRewardedAdUnitId.empty()) unity["rewardedAdUnitId"].Fail("an ad unit id");
    s.pangleAndroidCodeId = Digits(pangle["androidCodeId"], 9);
    s.pangleIosCodeId = Digits(pangle["iosCodeId"], 9);
    s.two33AppKey = Digits(two33["appKey"], 12);
    // Held as a number, unlike the other ids: the range admits exactly nine digits with no leading
    // zero.
    s.two33PosId = two33["posId"].AsIntIn(100000000, 999999999);
    s.four399AdUnionAppId = Digits(four399["adUnionAppId"], 4);
    s.four399AdPos = Digits(four399["adPos"], 5);
    s.four399GameKey = Digits(four399["gameKey"], 6);
    s.umengDefaultAppKey = Digits(umeng["defaultAppKey"], 24, true);
    s.umengTwo33AppKey = Digits(umeng["two33AppKey"], 24, true);
    s.umengFour399AppKey = Digits(umeng["four399AppKey"], 24, true);
    engine::JsonIn servers = in["timeServers"];
    // The message spells out the count, so it has to change together with TimeServerCount.
    if (servers.Size() != TimeServerCount) servers.Fail("a list of 7 host names");
    for (int i = 0; i < TimeServerCount; ++i) {
        s.timeServers[i] = servers.At(i).AsString();
        if (s.timeServers[i].empty()) servers.At(i).Fail("a host name");
    }
    s.timeReceiveTimeoutMs = in["timeReceiveTimeoutMs"].AsIntIn(1, 60000);
    engine::JsonIn test = in["testAdNetwork"];
    if (!ParseTestAdMode(test.String("mode"), &s.testAdMode))
        test["mode"].Fail("one of fill, notReady, noFill, error, skipped");
    s.testAdCountdownSeconds = test.Float("countdownSeconds");
    // The negated comparison also refuses NaN, which a plain `<= 0` test would let through.
    if (!(s.testAdCountdownSeconds > 0)) test["countdownSeconds"].Fail("seconds above 0");
    s.testAdSkippedAfterSeconds = test.Float("skippedAfterSeconds");
    if (!(s.testAdSkippedAfterSeconds >= 0)) test["skippedAfterSeconds"].Fail("seconds from 0");
    return s;
}

PlatformSettings& PlatformSettings::Instance() {
    auto& c = cached();
    // The slot is filled only after Load returns, so if Load throws, the next call tries again.
    if (!c) c = std::make_unique<PlatformSettings>(Load());
    return *c;
}

void PlatformSettings::Reset() {
    // Destroys the object, so a reference kept from an earlier Instance() call must not be used
    // afterwards.
    cached().reset();
}

}  // namespace Game::Logics::SDK
