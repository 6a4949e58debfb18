#include "engine/net/Reachability.h"

#include <fcntl.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// A socket for the interface queries, closed when done.
struct QuerySocket {
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ~QuerySocket() {
        if (fd >= 0) close(fd);
    }
};

// Whether the interface `name` is up, running and not the loopback.
bool UsableInterface(int fd, std::string_view name) {
    ifreq request{};
    if (name.empty() || name.size() >= sizeof(request.ifr_name)) return false;
    std::memcpy(request.ifr_name, name.data(), name.size());
    if (ioctl(fd, SIOCGIFFLAGS, &request) != 0) return false;
    const unsigned flags = static_cast<unsigned short>(request.ifr_flags);
    return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

// The interfaces with an IPv4 address (the kernel lists them into a buffer on the stack).
bool AnyIpv4(int fd) {
    std::array<ifreq, 64> list{};
    ifconf conf{};
    conf.ifc_len = static_cast<int>(sizeof(list));
    conf.ifc_req = list.data();
    if (ioctl(fd, SIOCGIFCONF, &conf) != 0) return false;
    const std::size_t n = static_cast<std::size_t>(conf.ifc_len) / sizeof(ifreq);
    for (std::size_t i = 0; i < n && i < list.size(); ++i)
        if (UsableInterface(fd, {list[i].ifr_name, strnlen(list[i].ifr_name, IFNAMSIZ)}))
            return true;
    return false;
}

// The interfaces with an IPv6 address: /proc/net/if_inet6, one address a line, the
// interface's name last.
bool AnyIpv6(int fd) {
    int file = open("/proc/net/if_inet6", O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    std::array<char, 8192> text{};
    ssize_t got = read(file, text.data(), text.size() - 1);
    close(file);
    if (got <= 0) return false;
    std::string_view all(text.data(), static_cast<std::size_t>(got));
    while (!all.empty()) {
        std::size_t end = all.find('\n');
        std::string_view line = all.substr(0, end);
        all = end == std::string_view::npos ? std::string_view{} : all.substr(end + 1);
        while (!line.empty() && line.back() == ' ')
            line.remove_suffix(1);
        std::size_t space = line.rfind(' ');
        if (space != std::string_view::npos && UsableInterface(fd, line.substr(space + 1)))
            return true;
    }
    return false;
}

}  // namespace

NetworkReachability Reachability::Query() const {
    bool up = _forced ? *_forced : AnyInterfaceUp();
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork
              : NetworkReachability::NotReachable;
}

bool Reachability::AnyInterfaceUp() {
    // Asked of the kernel directly, into buffers on the stack: the check runs every second
    // and allocates nothing.
    QuerySocket s;
    if (s.fd < 0) return false;
    return AnyIpv4(s.fd) || AnyIpv6(s.fd);
}

}  // namespace engine
