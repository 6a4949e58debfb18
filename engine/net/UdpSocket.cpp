/*
 * Wraps one IPv4 datagram socket and the name lookup that supplies its endpoints. Open must
 * succeed before the other socket calls; Bind or Connect then fixes an end, and datagrams go out
 * and come in. Endpoints stay in host byte order and are converted only at the system calls.
 * Failures come back as a return value, with a text in `error` when the caller passes one.
 */
#include "engine/net/UdpSocket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Returns false so that callers can write "succeeded || Fail(...)"; a null `error` drops the text.
bool Fail(std::string* error, std::string what) {
    if (error) *error = std::move(what);
    return false;
}

// Call it straight after the failing system call, before another one can overwrite errno.
bool FailErrno(std::string* error, const char* what) {
    return Fail(error, std::string(what) + ": " + std::strerror(errno));
}

sockaddr_in ToSockaddr(const Ipv4Endpoint& e) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(e.address);
    a.sin_port = htons(e.port);
    return a;
}

Ipv4Endpoint FromSockaddr(const sockaddr_in& a) {
    return {ntohl(a.sin_addr.s_addr), ntohs(a.sin_port)};
}

}  // namespace

std::string Ipv4Endpoint::ToString() const {
    // The highest byte is printed first: address 0x01020304 gives the octets 1, 2, 3 and 4.
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 255) + "." +
           std::to_string((address >> 8) & 255) + "." + std::to_string(address & 255) + ":" +
           std::to_string(port);
}

std::optional<Ipv4Endpoint> ResolveIPv4(const std::string& host, std::uint16_t port,
                                        std::string* error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    // Blocks until the lookup ends. No service is passed, so the results carry no port and the
    // caller's is filled in below.
    int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0) {
        Fail(error, "cannot resolve " + host + ": " + gai_strerror(rc));
        return std::nullopt;
    }
    std::optional<Ipv4Endpoint> result;
    // The first IPv4 result wins; it is copied out before the list is freed.
    for (addrinfo* a = found; a && !result; a = a->ai_next)
        if (a->ai_family == AF_INET) {
            result = FromSockaddr(*reinterpret_cast<const sockaddr_in*>(a->ai_addr));
            result->port = port;
        }
    freeaddrinfo(found);
    if (!result) Fail(error, "no IPv4 address for " + host);
    return result;
}

bool UdpSocket::Open(std::string* error) {
    // Reopening closes the old descriptor first, so it does not leak.
    Close();
    _fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    return _fd >= 0 || FailErrno(error, "socket");
}

bool UdpSocket::SetReceiveTimeout(int milliseconds, std::string* error) {
    // 1500 ms splits into 1 s and 500000 microseconds. Zero means no timeout: a receive then waits
    // indefinitely.
    timeval tv{milliseconds / 1000, (milliseconds % 1000) * 1000};
    return ::setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0 ||
           FailErrno(error, "setsockopt");
}

bool UdpSocket::Bind(const Ipv4Endpoint& endpoint, std::string* error) {
    sockaddr_in a = ToSockaddr(endpoint);
    return ::bind(_fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 ||
           FailErrno(error, "bind");
}

// After binding to port 0 this tells which port the system chose.
std::optional<Ipv4Endpoint> UdpSocket::LocalEndpoint() const {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (::getsockname(_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) return std::nullopt;
    return FromSockaddr(a);
}

// Connecting a UDP socket sends nothing; it sets the peer that Send uses and limits what is
// received to that peer's datagrams.
bool UdpSocket::Connect(const Ipv4Endpoint& endpoint, std::string* error) {
    sockaddr_in a = ToSockaddr(endpoint);
    return ::connect(_fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 ||
           FailErrno(error, "connect");
}

bool UdpSocket::Send(std::span<const std::uint8_t> bytes, std::string* error) {
    ssize_t n = ::send(_fd, bytes.data(), bytes.size(), 0);
    if (n < 0) return FailErrno(error, "send");
    return static_cast<std::size_t>(n) == bytes.size() || Fail(error, "send: short write");
}

bool UdpSocket::SendTo(std::span<const std::uint8_t> bytes, const Ipv4Endpoint& to,
                       std::string* error) {
    sockaddr_in a = ToSockaddr(to);
    ssize_t n = ::sendto(_fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&a),
                         sizeof a);
    return n >= 0 || FailErrno(error, "sendto");
}

int UdpSocket::Receive(std::span<std::uint8_t> buffer, std::string* error) {
    return ReceiveFrom(buffer, nullptr, error);
}

// Returns the byte count, where 0 is a valid empty datagram and -1 a failure. One call takes one
// datagram, and what does not fit in `buffer` is lost. `from` may be null.
int UdpSocket::ReceiveFrom(std::span<std::uint8_t> buffer, Ipv4Endpoint* from, std::string* error) {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    ssize_t n =
        ::recvfrom(_fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&a), &len);
    if (n < 0) {
        // An expired receive timeout arrives as one of these codes and gets its own text.
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            Fail(error, "receive timed out");
        else
            FailErrno(error, "receive");
        return -1;
    }
    if (from) *from = FromSockaddr(a);
    return static_cast<int>(n);
}

bool UdpSocket::ShutdownSend(std::string* error) {
    return ::shutdown(_fd, SHUT_WR) == 0 || FailErrno(error, "shutdown");
}

void UdpSocket::Close() {
    if (_fd >= 0) ::close(_fd);
    // Resetting to -1 makes a second Close harmless, which Open relies on for a socket not yet
    // opened.
    _fd = -1;
}

}  // namespace engine
