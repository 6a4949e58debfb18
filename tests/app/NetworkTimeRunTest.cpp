// A run with --time-server follows the time of that server (a local NTP responder); a run
// without it keeps the device clock and sends nothing.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Session.h"
#include "engine/Json.h"
#include "tests/app/ScriptRun.h"
#include "tests/sdk/NtpResponder.h"

using namespace App;

namespace {

constexpr std::int64_t kServerTime = 1893456000;  // 2030-01-01 00:00:00 UTC

// Takes the options by value, so setting the save folder here leaves the caller's copy alone. The
// whole output is parsed as one JSON document, which is why the script asks for the state just
// once.
engine::Json RunAndState(Options o, const std::string& name) {
    auto dir = std::filesystem::path(MR_BINARY_DIR) / "test-save" / name;
    std::filesystem::remove_all(dir);
    o.saveDir = dir;
    auto commands = ScriptCommands::Default();
    auto script = ParseScript("wait 8\nstate\nquit\n", "inline.txt", commands);
    std::ostringstream out;
    {
        Session session(o, out);
        session.Run(script, commands);
    }
    return engine::Json::parse(out.str());
}

}  // namespace

TEST(NetworkTimeRun, ARunWithALocalTimeServerFollowsItsTime) {
    // 2037-01-01 is 28402304 seconds into the NTP era that began in 2036 (it was read as 1900).
    for (std::int64_t serverTime : {kServerTime, std::int64_t{2114380800}}) {
        sdktest::NtpResponder server(sdktest::NtpResponder::Answer(serverTime));
        Options o = scripttest::Headless({}, "inline.txt");
        o.timeServer = server.server();
        engine::Json state = RunAndState(o, "network-time");
        EXPECT_EQ(server.requests(), 1);
        EXPECT_NEAR(state["gameClock"].get<std::int64_t>(), serverTime + 6, 6);
        EXPECT_NEAR(state["clock"].get<std::int64_t>(), *o.clock + 8, 2);  // the device's own
    }
}

TEST(NetworkTimeRun, WithoutAServerTheDeviceClockRulesAndNothingIsAsked) {
    // The responder listens but its address is not put into the options, so a count of zero shows
    // that the run asked nobody.
    sdktest::NtpResponder server(sdktest::NtpResponder::Answer(kServerTime));
    Options o = scripttest::Headless({}, "inline.txt");
    engine::Json state = RunAndState(o, "device-time");
    EXPECT_EQ(server.requests(), 0);
    EXPECT_NEAR(state["gameClock"].get<std::int64_t>(), *o.clock + 8, 2);
}
