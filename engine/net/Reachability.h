// Network reachability of the device (a service: engine.Service<Reachability>()): whether a
// network interface other than loopback is up and has an address. A forced state (the
// --offline flag, tests) replaces the query.
#pragma once

#include <optional>

namespace engine {

class Engine;

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

class Reachability {
  public:
    explicit Reachability(Engine&) {}
    Reachability() = default;

    // The device's state now: the forced state when set, else the interfaces' (a desktop has
    // no carrier network, so an up interface counts as a local area network).
    NetworkReachability Query() const;

    // Forces the answer (false: offline, true: a local area network); nothing: ask the device.
    void Force(std::optional<bool> reachable) { _forced = reachable; }
    std::optional<bool> forced() const { return _forced; }

    // Whether an interface other than loopback is up, running and has an IPv4 or IPv6 address.
    static bool AnyInterfaceUp();

  private:
    std::optional<bool> _forced;
};

}  // namespace engine
