// Network time against local NTP responders on 127.0.0.1 only: a good answer moves the game
// clock and is announced once; silent servers time out and the next one is asked; answers that
// are not a well-formed server reply are refused; with network time off the device clock rules.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/event/GameEvent.h"
#include "kit/util/Utils.h"
#include "sdk/time/NetworkTime.h"
#include "tests/sdk/NtpResponder.h"
#include "tests/sdk/SdkScene.h"

using namespace sdktest;
using ZRKit::NetworkTime;

namespace {

// Points the NetworkTime singleton at small local responders and follows an attempt from InitTime
// to the game clock. The request is made on a worker, and the scene has to settle before its
// result can be read on the main thread. A good answer sets the clock and raises one
// SystemTimeSync event; a failed attempt schedules the next server five seconds later. The fixture
// resets the shared state around each test, and the last two tests call the answer parser
// directly, with no network.
constexpr std::uint64_t kServerTime = 1893456000;  // 2030-01-01 00:00:00 UTC

struct NetworkTimeRun : ::testing::Test {
    SdkScene s;
    int syncs = 0;

    NetworkTimeRun() {
        ZRKit::EventManager::AddListener(ZRKit::GameEvent::SystemTimeSync, &syncs,
                                         [this](const std::any&) { ++syncs; });
        NetworkTime::UseServer("");
        NetworkTime::Reset();
    }
    // The singleton and the time source outlive a test, so they are put back here; otherwise a
    // later test could start with the clock moved to 2030.
    ~NetworkTimeRun() override {
        NetworkTime::UseServer("");
        NetworkTime::Reset();
        ZRKit::Utils::SetNetworkTimeSource({});
    }
    // Sets the servers in the order they are asked. The receive timeout of 100 ms keeps the
    // attempt at a silent server short.
    NetworkTime& Time(std::vector<std::string> servers) {
        auto& t = NetworkTime::Instance();
        t.TimeServerList = std::move(servers);
        t.receiveTimeoutMs = 100;
        return t;
    }
    // Lets an attempt end and its result reach the main thread.
    void Finish() { s.Settle(); }
};

}  // namespace

TEST_F(NetworkTimeRun, AGoodAnswerMovesTheGameClockAndIsAnnouncedOnce) {
    NtpResponder server(NtpResponder::Answer(kServerTime));
    // The servers asked are those given to Time(). The test with network time off leaves this call
    // out and finds IsOpen() false.
    NetworkTime::UseServer(server.server());
    auto& t = Time({server.server()});
    t.InitTime();
    Finish();
    EXPECT_EQ(server.requests(), 1);
    ASSERT_TRUE(t.IsSync());
    EXPECT_EQ(syncs, 1);
    EXPECT_NEAR(ZRKit::Utils::GetNowSeconds(), static_cast<double>(kServerTime), 0.5);
    s.driver.StepSeconds(10);  // the time runs on from the mark; no second request
    EXPECT_NEAR(ZRKit::Utils::GetNowSeconds(), kServerTime + 10.0, 0.5);
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(syncs, 1);
    EXPECT_TRUE(s.driver.Logged("向服务器" + server.server() + "进行时间同步"));
    EXPECT_TRUE(s.driver.Logged("时间同步完成 "));
}

TEST_F(NetworkTimeRun, WithNetworkTimeOffTheDeviceClockRulesEvenAfterAnAnswer) {
    NtpResponder server(NtpResponder::Answer(kServerTime));
    ASSERT_FALSE(NetworkTime::IsOpen());  // the desktop build profile keeps it off
    // Taken before the attempt, so the later reading can be compared with it; the server's 2030
    // time would be far outside the tolerance of one second.
    double device = ZRKit::Utils::GetNowSeconds();
    auto& t = Time({server.server()});
    t.InitTime();
    Finish();
    EXPECT_FALSE(t.IsSync());
    EXPECT_NEAR(ZRKit::Utils::GetNowSeconds(), device, 1);
}

TEST_F(NetworkTimeRun, ASilentServerTimesOutAndTheNextIsAskedFiveSecondsLater) {
    NtpResponder silent({});
    NtpResponder good(NtpResponder::Answer(kServerTime));
    NetworkTime::UseServer(good.server());
    auto& t = Time({silent.server(), good.server()});
    t.InitTime();
    Finish();  // the receive times out on the worker
    EXPECT_EQ(silent.requests(), 1);
    EXPECT_FALSE(t.IsSync());
    EXPECT_TRUE(t.isSyncing());  // the retry is scheduled
    // Steps to 4.9 and then 5.1 seconds, on either side of the five-second wait, so a retry that
    // comes too early fails as well.
    s.driver.StepSeconds(4.9);
    EXPECT_EQ(good.requests(), 0);
    s.driver.StepSeconds(0.2);
    Finish();
    EXPECT_EQ(good.requests(), 1);
    EXPECT_TRUE(t.IsSync());
    EXPECT_EQ(syncs, 1);
}

// Each bad answer differs from a good one in a single respect: 47 bytes instead of 48, the
// client's mode, stratum 0, an empty transmit time, or one byte too many.
TEST_F(NetworkTimeRun, MalformedAnswersAreRefusedWithoutACrashAndTheNextServerIsTried) {
    auto answer = NtpResponder::Answer(kServerTime);
    auto shortAnswer = std::vector<std::uint8_t>(answer.begin(), answer.begin() + 47);
    auto clientMode = answer;
    // In binary this is 00 011 011: version 3 and, in the low three bits, mode 3, a client's
    // request. A server replies with mode 4.
    clientMode[0] = 0x1B;
    auto stratum0 = answer;
    stratum0[1] = 0;
    auto zeroTime = answer;
    // The transmit timestamp fills the last eight bytes of the 48-byte packet, from offset 40.
    std::fill(zeroTime.begin() + 40, zeroTime.end(), 0);
    auto tooLong = answer;
    tooLong.push_back(0);
    for (const auto& bad : {shortAnswer, clientMode, stratum0, zeroTime, tooLong}) {
        NtpResponder wrong(bad);
        NtpResponder good(answer);
        // Clears the sync reached in the previous round, so each bad answer meets an
        // unsynchronised clock and the list starts again at the wrong server.
        NetworkTime::Reset();
        NetworkTime::UseServer(good.server());
        auto& t = Time({wrong.server(), good.server()});
        t.InitTime();
        Finish();
        EXPECT_EQ(wrong.requests(), 1);
        EXPECT_FALSE(t.IsSync());
        s.driver.StepSeconds(5.1);
        Finish();
        EXPECT_EQ(good.requests(), 1);
        EXPECT_TRUE(t.IsSync());
    }
    // The log runs on through the whole loop, so this counts one failure for each of the five bad
    // answers.
    EXPECT_EQ(s.driver.CountLogged("Time synchronization failed: "), 5);
}

TEST_F(NetworkTimeRun, FailuresBeforeTheSendFallBackToTheDeviceClockAndGoRoundTheSevenServers) {
    NetworkTime::UseServer("127.0.0.1:1");
    // The part after the colon is no port number, so these attempts fail before anything is sent.
    auto& t = Time({"bad:x0", "bad:x1", "bad:x2", "bad:x3", "bad:x4", "bad:x5", "bad:x6"});
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (attempt == 0)
            t.InitTime();
        else
            s.driver.StepSeconds(5.05);
        Finish();
    }
    // The index keeps counting and does not wrap; the server is found by the remainder. The eighth
    // attempt has index 7, and 7 % 7 = 0 asks the first server again.
    EXPECT_EQ(t.serverIdx(), 8);
    EXPECT_EQ(s.driver.CountLogged("向服务器bad:x6进行时间同步"), 1);  // the seventh attempt
    EXPECT_EQ(s.driver.CountLogged("向服务器bad:x0进行时间同步"), 2);  // and the eighth
    EXPECT_FALSE(t.IsSync());
    EXPECT_NEAR(t.GetCurrentTime(), s.driver.engine().clock().Now(), 1);
}

TEST(NtpAnswer, TheTransmitFractionAddsMillisecondsToSecondsSince1900) {
    // The fraction counts in units of 1 / 2^32 second, so 0x80000000 is exactly one half.
    auto half = NtpResponder::Answer(kServerTime, 0x80000000u);
    EXPECT_DOUBLE_EQ(*NetworkTime::ReadTransmitTime(half, nullptr), kServerTime + 0.5);
    auto whole = NtpResponder::Answer(kServerTime);
    EXPECT_DOUBLE_EQ(*NetworkTime::ReadTransmitTime(whole, nullptr), kServerTime);
    std::string why;
    whole[1] = 0;
    EXPECT_FALSE(NetworkTime::ReadTransmitTime(whole, &why));
    EXPECT_NE(why.find("stratum 0"), std::string::npos);
}

TEST(NtpAnswer, SecondsAreReadInTheEraThatHoldsThemAround2036) {
    struct Case {
        std::uint32_t ntpSeconds;
        std::uint64_t unixSeconds;  // 0: refused
    };
    // NTP counts from 1900, which is 2208988800 seconds before 1970. In era 0, 3913056000 -
    // 2208988800 = 1704067200. In era 1, 2^32 is added first: 28402304 + 4294967296 - 2208988800 =
    // 2114380800. The last case has its top bit set, reads as era 0 and lands before 1970.
    const Case cases[] = {
        {3913056000u, 1704067200},  // 2024-01-01, era 0
        {4294967295u, 2085978495},  // 2036-02-07 06:28:15, the last second of era 0
        {0u + 1, 2085978497},       // 2036-02-07 06:28:17, era 1
        {28402304u, 2114380800},    // 2037-01-01, era 1 (was read as 1900)
        {2147483648u, 0},           // 1968-01-20: before any time the game keeps
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> answer = NtpResponder::Answer(0);
        // Overwrites the seconds at offsets 40 to 43, highest byte first: 28402304 is 0x01B16280
        // and becomes 01 B1 62 80.
        for (int i = 0; i < 4; ++i)
            answer[static_cast<std::size_t>(40 + i)] =
                static_cast<std::uint8_t>(c.ntpSeconds >> (24 - 8 * i));
        std::string why;
        auto read = NetworkTime::ReadTransmitTime(answer, &why);
        if (c.unixSeconds == 0) {
            EXPECT_FALSE(read) << c.ntpSeconds;
            EXPECT_NE(why.find("before 1970"), std::string::npos) << why;
        } else {
            // Must hold before the value is read, because dereferencing an empty optional is
            // undefined.
            ASSERT_TRUE(read) << c.ntpSeconds << ": " << why;
            EXPECT_DOUBLE_EQ(*read, static_cast<double>(c.unixSeconds)) << c.ntpSeconds;
        }
    }
}
