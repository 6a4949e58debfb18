// A blocking IPv4 UDP socket for exchanges that run on a worker thread (the network time), and
// the DNS lookup that finds its peer. Errors are returned as text, never thrown, so a worker
// can report them and move on.
//
//   auto address = ResolveIPv4("127.0.0.1", 123, &error);
//   UdpSocket socket;
//   socket.Open(&error) && socket.SetReceiveTimeout(5000, &error) &&
//       socket.Connect(*address, &error) && socket.Send(request, &error);
//   int n = socket.Receive(buffer, &error);  // -1: error or timeout (error says which)
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// An IPv4 address and port in host byte order.
struct Ipv4Endpoint {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    bool IsLoopback() const { return (address >> 24) == 127; }
    std::string ToString() const;
};

// The first IPv4 address of `host` (a name or a dotted address); nothing with `error` set when
// the lookup fails or answers nothing.
std::optional<Ipv4Endpoint> ResolveIPv4(const std::string& host, std::uint16_t port,
                                        std::string* error);

class UdpSocket {
  public:
    UdpSocket() = default;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket() { Close(); }

    bool Open(std::string* error);
    // Bounds every Receive to `milliseconds`.
    bool SetReceiveTimeout(int milliseconds, std::string* error);
    // Binds to `endpoint` (port 0: an ephemeral one); for local responders in tests.
    bool Bind(const Ipv4Endpoint& endpoint, std::string* error);
    // The locally bound endpoint.
    std::optional<Ipv4Endpoint> LocalEndpoint() const;
    bool Connect(const Ipv4Endpoint& endpoint, std::string* error);
    bool Send(std::span<const std::uint8_t> bytes, std::string* error);
    bool SendTo(std::span<const std::uint8_t> bytes, const Ipv4Endpoint& to, std::string* error);
    // Bytes received into `buffer`, or -1 with `error` ("timed out" when the timeout passed).
    int Receive(std::span<std::uint8_t> buffer, std::string* error);
    // Like Receive, also telling who sent the datagram.
    int ReceiveFrom(std::span<std::uint8_t> buffer, Ipv4Endpoint* from, std::string* error);
    // Shuts the sending side down (an unconnected socket reports an error).
    bool ShutdownSend(std::string* error);
    void Close();
    bool open() const { return _fd >= 0; }

  private:
    int _fd = -1;
};

}  // namespace engine
