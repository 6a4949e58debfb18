// Whether the device can reach a network: one flag, refreshed by Check() when the login starts
// and once a second by the main scene's tick, read before actions that need a network (ads,
// diamond payments). Main thread only.
#pragma once

namespace ZRKit::Net {

class NetState {
  public:
    // False until the first Check().
    static inline bool HasNetwork = false;

    // HasNetwork = the engine's reachability reports anything but not reachable.
    static void Check();

    NetState() = delete;
};

}  // namespace ZRKit::Net
