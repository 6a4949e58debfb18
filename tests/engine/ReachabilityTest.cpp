// The device's reachability is asked of the kernel directly, without the C library's
// interface list (which allocates): its answer is the list's.
#include <gtest/gtest.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/net/Reachability.h"

namespace {

bool ListedInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
        if (!i->ifa_addr) continue;
        const int family = i->ifa_addr->sa_family;
        found = (family == AF_INET || family == AF_INET6) && (i->ifa_flags & IFF_UP) &&
                (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

TEST(Reachability, TheKernelsAnswerIsTheInterfaceListsAndForcingReplacesIt) {
    EXPECT_EQ(engine::Reachability::AnyInterfaceUp(), ListedInterfaceUp());
    engine::Reachability r;
    r.Force(false);
    EXPECT_EQ(r.Query(), engine::NetworkReachability::NotReachable);
    r.Force(true);
    EXPECT_EQ(r.Query(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
