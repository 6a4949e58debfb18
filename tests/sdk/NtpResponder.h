// A local NTP responder for the tests: listens on 127.0.0.1 at an ephemeral port on its own
// thread and answers every request with the bytes it is given (or stays silent), counting the
// requests. Nothing leaves the machine.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/UdpSocket.h"

namespace sdktest {

class NtpResponder {
  public:
    // `answer` empty: never answers.
    explicit NtpResponder(std::vector<std::uint8_t> answer) : _answer(std::move(answer)) {
        std::string error;
        _socket.Open(&error);
        _socket.Bind({0x7F000001, 0}, &error);
        _socket.SetReceiveTimeout(20, &error);
        _port = _socket.LocalEndpoint()->port;
        _thread = std::thread([this] { Run(); });
    }
    ~NtpResponder() {
        _stop = true;
        _thread.join();
    }

    // "127.0.0.1:PORT".
    std::string server() const { return "127.0.0.1:" + std::to_string(_port); }
    int requests() const { return _requests; }

    // A server answer (mode 4, stratum 2) whose transmit time is `unixSeconds` + `fraction`.
    static std::vector<std::uint8_t> Answer(std::uint64_t unixSeconds, std::uint32_t fraction = 0) {
        std::vector<std::uint8_t> a(48, 0);
        a[0] = 0x1C;  // leap 0, version 3, mode 4 (server)
        a[1] = 2;     // stratum 2
        std::uint32_t s = static_cast<std::uint32_t>(unixSeconds + 2208988800ull);
        for (int i = 0; i < 4; ++i) {
            a[40 + i] = static_cast<std::uint8_t>(s >> (24 - 8 * i));
            a[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
        }
        return a;
    }

  private:
    void Run() {
        std::vector<std::uint8_t> buffer(128);
        while (!_stop) {
            engine::Ipv4Endpoint from;
            std::string error;
            int n = _socket.ReceiveFrom(buffer, &from, &error);
            if (n < 0) continue;
            ++_requests;
            if (n == 48 && buffer[0] == 0x1B && !_answer.empty())
                _socket.SendTo(_answer, from, &error);
        }
    }

    std::vector<std::uint8_t> _answer;
    engine::UdpSocket _socket;
    std::uint16_t _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    std::thread _thread;
};

}  // namespace sdktest
