// --offline makes the game see no network from the first check of the login on, whatever the
// machine's interfaces say.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "engine/net/Reachability.h"
#include "kit/net/NetState.h"

TEST(Offline, TheNetworkFlagStaysDownForTheWholeRun) {
    auto dir = std::filesystem::path(MR_BINARY_DIR) / "test-save" / "offline";
    std::filesystem::remove_all(dir);
    App::Options o = App::ParseCommandLine({"--headless", "--offline", "--no-guide"});
    o.saveDir = dir;
    std::ostringstream out;
    App::Session session(o, out);
    session.Wait(4);  // splash, login, main scene and a few housekeeping ticks
    EXPECT_EQ(session.engine().scenes().activeScene()->name(), "main_scene");
    EXPECT_EQ(session.engine().Service<engine::Reachability>().Query(),
              engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(ZRKit::Net::NetState::HasNetwork());
}
