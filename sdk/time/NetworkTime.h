// The current time from an NTP server (RFC 5905 client mode over UDP), asked once per run:
// the answer is kept with a monotonic start mark, so the time is derived later without asking
// again. A failed attempt falls back to the device clock and tries the next server 5 seconds
// later. A success is announced on the main thread with GameEvent::SystemTimeSync. Answers that
// are not a well-formed server reply (not 48 bytes, not server mode, stratum 0, zero transmit
// time) are refused and the next server is asked.
//
// Network time is off unless the build profile turns it on (isOpenNetworkTime) or UseServer
// names a server (the --time-server option): with it off nothing is ever sent.
//
//   if (NetworkTime::IsOpen()) NetworkTime::Instance().InitTime();  // at login
//   if (NetworkTime::Instance().IsSync()) now = NetworkTime::Instance().GetCurrentTime();
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ZRKit {

class NetworkTime {
  public:
    static constexpr int NtpPacketSize = 48;
    static constexpr std::uint16_t NtpPort = 123;
    static constexpr float RetrySeconds = 5;
    // Seconds from 1900-01-01 (NTP's epoch) to 1970-01-01.
    static constexpr std::uint64_t NtpToUnixSeconds = 2208988800ull;

    // Guards the creation of the instance and the time fields.
    static inline std::mutex Locker;

    // The process's instance (created on first use under Locker).
    static NetworkTime& Instance();
    // Replaces the instance with a fresh one (a new run in the same process; no attempt may be
    // under way).
    static void Reset();

    // Whether network time is used: the build profile's switch, or a server named by UseServer.
    static bool IsOpen();
    // Turns network time on against one server, "HOST" or "HOST:PORT" (default port 123).
    static void UseServer(const std::string& hostAndPort);

    // The servers in the order they are tried ("HOST" or "HOST:PORT").
    std::vector<std::string> TimeServerList;
    // Milliseconds an answer is waited for.
    int receiveTimeoutMs = 5000;

    // Starts one attempt with the next server (main thread).
    void InitTime();
    // Unix seconds now by the network time: the answer plus the real time passed since.
    double GetCurrentTime() const;
    // Network time is on and an answer has been applied.
    bool IsSync() const;
    bool isSyncing() const { return _isSyncing; }
    int serverIdx() const { return _serverIdx; }

    // The transmit time of a well-formed NTP server answer, in Unix seconds; nothing, with the
    // reason in `why`, for an answer to refuse.
    static std::optional<double> ReadTransmitTime(std::span<const std::uint8_t> answer,
                                                  std::string* why);

    NetworkTime();

  private:
    void GetNetworkTime(std::string host);
    void Exchange(const std::string& host);
    void FailBeforeSend(const std::string& message);
    void CloseStep();
    void Resync();

    std::atomic<int> _serverIdx{0};
    std::atomic<bool> _isSync{false};
    std::atomic<bool> _isSyncing{false};
    std::atomic<bool> _startMarked{false};  // the main thread took the start mark
    double _initTime = 0;                   // Unix seconds at the mark; under Locker
    double _initStartTime = 0;              // real time since start-up at the mark; under Locker
};

}  // namespace ZRKit
