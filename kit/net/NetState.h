// Whether the device can reach a network: one flag, refreshed by Check() when the login starts
// and once a second by the main scene's tick, read before actions that need a network (ads,
// diamond payments). One flag per engine; only on the thread of its engine.
#pragma once

namespace ZRKit::Net {

class NetState {
  public:
    // The current engine's flag; false until its first Check().
    static bool& HasNetwork();

    // HasNetwork = the engine's reachability reports anything but not reachable.
    static void Check();

    NetState() = delete;
};

}  // namespace ZRKit::Net
