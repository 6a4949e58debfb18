/*
 * Gets the time from NTP servers and carries it forward with the engine's running clock. InitTime
 * picks a server and runs one exchange on a worker; a valid answer is stored there, then a
 * main-thread step pins it to the engine's elapsed time and announces the sync. Until a first
 * answer is accepted, failed attempts go through Resync, which queues InitTime again after a
 * delay. Locker guards the stored time and its start mark, while separate flags track progress
 * across threads.
 */
#include "sdk/time/NetworkTime.h"

#include <memory>

#include "config/GameGeneralSettings.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/net/UdpSocket.h"
#include "kit/Log.h"
#include "kit/Loom.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/pattern/PerEngine.h"
#include "kit/util/Utils.h"
#include "sdk/PlatformSettings.h"

namespace ZRKit {
namespace {

// The current engine's clock service and its --time-server choice.
struct ForcedOpen {};
struct ForcedServer {};

std::unique_ptr<NetworkTime>& instance() {
    return PerEngine<std::unique_ptr<NetworkTime>>();
}

std::atomic<bool>& forcedOpen() {
    return PerEngine<std::atomic<bool>, ForcedOpen>();
}

std::string& forcedServer() {
    return PerEngine<std::string, ForcedServer>();
}

// Reads the most significant byte first: bytes 0, 0, 1, 2 give 258. The caller must make sure that
// four bytes exist from `at` on.
std::uint32_t BigEndian(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
           static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

// "host:port" or "host" (port 123).
bool SplitHostPort(const std::string& text, std::string* host, std::uint16_t* port) {
    // With no colon, substr keeps the whole text, so "host" gets the default port, while
    // "host:8123" splits into "host" and 8123.
    auto colon = text.rfind(':');
    *host = text.substr(0, colon);
    *port = NetworkTime::NtpPort;
    if (colon == std::string::npos) return !host->empty();
    std::string digits = text.substr(colon + 1);
    // These checks come before stoi so that it cannot throw: at most 99999 gets through, and the
    // range check below refuses that.
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    int value = std::stoi(digits);
    if (value < 1 || value > 65535) return false;
    *port = static_cast<std::uint16_t>(value);
    return !host->empty();
}

}  // namespace

NetworkTime::NetworkTime() {
    const auto& settings = Game::Logics::SDK::PlatformSettings::Instance();
    TimeServerList.assign(settings.timeServers.begin(), settings.timeServers.end());
    receiveTimeoutMs = settings.timeReceiveTimeoutMs;
    // A forced server replaces the whole list, so retries keep asking that one.
    if (!forcedServer().empty()) TimeServerList = {forcedServer()};
}

NetworkTime& NetworkTime::Instance() {
    if (!instance()) {
        std::lock_guard lock(Locker);
        if (!instance()) instance() = std::make_unique<NetworkTime>();
    }
    return *instance();
}

void NetworkTime::Reset() {
    std::lock_guard lock(Locker);
    instance().reset();
}

bool NetworkTime::IsOpen() {
    return forcedOpen() || Profiles::General::GameGeneralSettings::Instance().isOpenNetworkTime;
}

void NetworkTime::UseServer(const std::string& hostAndPort) {
    forcedServer() = hostAndPort;
    // Naming a server also opens the service, whatever the general settings say.
    forcedOpen() = !hostAndPort.empty();
    std::lock_guard lock(Locker);
    if (instance()) instance()->TimeServerList = {hostAndPort};
}

void NetworkTime::InitTime() {
    // The game clock asks this service once it is synchronised.
    Utils::SetNetworkTimeSource([]() -> std::optional<double> {
        auto& time = Instance();
        if (!time.IsSync()) return std::nullopt;
        return time.GetCurrentTime();
    });
    // On a retry Resync has already raised this flag; a first call has to raise it here.
    _isSyncing = true;
    if (TimeServerList.empty()) {
        FailBeforeSend("no time server");
        return;
    }
    // The index grows with each attempt, so retries walk the list: with three servers, indexes 2,
    // 3 and 4 pick the third, the first and the second.
    int idx = _serverIdx++;
    std::string host = TimeServerList[static_cast<std::size_t>(idx) % TimeServerList.size()];
    Log::Info("向服务器" + host + "进行时间同步");
    Loom::RunAsync([this, host] { GetNetworkTime(host); });
}

double NetworkTime::GetCurrentTime() const {
    std::lock_guard lock(Locker);
    // Stored time plus the engine seconds since it was pinned: 1000 pinned at 20 s reads 1005 at
    // 25 s.
    return _initTime + (engine::Time::realtimeSinceStartup() - _initStartTime);
}

bool NetworkTime::IsSync() const {
    // The worker raises _isSync as soon as an answer is stored, but the start mark is set later on
    // the main thread. _startMarked covers that gap, in which the new time would be paired with an
    // old start.
    return IsOpen() && _isSync && _startMarked;
}

std::optional<double> NetworkTime::ReadTransmitTime(std::span<const std::uint8_t> answer,
                                                    std::string* why) {
    auto refuse = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    // The size is checked first because the reads below go up to byte 47.
    if (answer.size() != NtpPacketSize)
        return refuse("an answer of " + std::to_string(answer.size()) + " bytes, expected 48");
    // The low three bits are the mode, and 4 marks a server: 0x1C passes, while an echo of our own
    // request, 0x1B, gives 3 and is refused.
    if ((answer[0] & 7) != 4)
        return refuse("not a server answer (mode " + std::to_string(answer[0] & 7) + ")");
    if (answer[1] == 0) return refuse("stratum 0 (the server refuses to serve)");
    std::uint64_t seconds = BigEndian(answer, 40), fraction = BigEndian(answer, 44);
    if (seconds == 0 && fraction == 0) return refuse("no transmit time");
    // The 32-bit seconds wrap every 136 years (era 1 began on 2036-02-07). As NTP clients do,
    // a count with its top bit clear is read in era 1 (2036 to 2104), one with it set in era 0
    // (1968 to 2036), so an answer after the rollover is not taken for 1900.
    if (seconds < (1ull << 31)) seconds += 1ull << 32;
    // Also keeps the subtraction below from going negative: era 0 counts from 1968 and 1969 have
    // the top bit set but lie before the Unix epoch.
    if (seconds < NtpToUnixSeconds) return refuse("a transmit time before 1970");
    // The fraction counts units of 1/2^32 second, so 0x80000000 becomes 500 ms. The product fits
    // in 64 bits.
    std::uint64_t ms = seconds * 1000 + ((fraction * 1000) >> 32);
    return static_cast<double>(static_cast<std::int64_t>(ms) -
                               static_cast<std::int64_t>(NtpToUnixSeconds * 1000)) /
           1000.0;
}

// One attempt, on a worker thread: look the host up, send the request, wait for the answer.
void NetworkTime::GetNetworkTime(std::string host) {
    // A throw must end as a failed attempt; otherwise _isSyncing would stay raised and Resync
    // would queue nothing.
    try {
        Exchange(host);
    } catch (const std::exception& e) {
        Log::Exception(e);
        FailBeforeSend(e.what());
    }
}

// Failures before the request is sent leave through FailBeforeSend. From the send on, errors are
// only logged and control falls through to the shared closing steps, where CloseStep decides on a
// retry.
void NetworkTime::Exchange(const std::string& server) {
    std::array<std::uint8_t, NtpPacketSize> request{};
    request[0] = 0x1B;  // leap 0, version 3, mode 3 (client)
    std::string host, error;
    std::uint16_t port = 0;
    if (!SplitHostPort(server, &host, &port)) return FailBeforeSend("bad server name " + server);
    auto address = engine::ResolveIPv4(host, port, &error);
    if (!address) return FailBeforeSend(error);
    engine::UdpSocket socket;
    if (!socket.Open(&error) || !socket.SetReceiveTimeout(receiveTimeoutMs, &error) ||
        !socket.Connect(*address, &error))
        return FailBeforeSend(error);
    if (!socket.Send(request, &error)) {
        Log::Error("Time synchronization failed " + error);
    } else {
        std::array<std::uint8_t, NtpPacketSize + 16> answer{};  // room to see an over-long one
        int n = socket.Receive(answer, &error);
        if (n > 0) {
            std::string why;
            auto time =
                ReadTransmitTime(std::span(answer.data(), static_cast<std::size_t>(n)), &why);
            if (time) {
                {
                    std::lock_guard lock(Locker);
                    _initTime = *time;
                }
                _isSync = true;
                Loom::QueueOnMainThread([this] {
                    double at;
                    {
                        std::lock_guard lock(Locker);
                        _initStartTime = engine::Time::realtimeSinceStartup();
                        at = _initTime;
                    }
                    // Raised before the notification, so a listener that reads the clock at once
                    // gets network time if the service is open.
                    _startMarked = true;
                    auto local =
                        engine::Engine::Current().clock().ToLocal(static_cast<std::int64_t>(at));
                    char text[32];
                    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.month,
                                  local.day, local.year, local.hour, local.minute, local.second);
                    Log::Info(std::string("时间同步完成 ") + text);
                    EventManager::Notify(GameEvent::SystemTimeSync);
                });
            } else {
                Log::Error("Time synchronization failed: " + server + " sent " + why);
            }
        } else {
            Log::Error("Time synchronization failed " + error);
        }
    }
    if (!socket.ShutdownSend(&error)) Log::Error(error);
    socket.Close();
    CloseStep();
}

void NetworkTime::CloseStep() {
    _isSyncing = false;
    // Once an answer has been accepted _isSync stays up, so a later exchange that gets no valid
    // answer queues no retry here.
    if (!_isSync) Resync();
}

void NetworkTime::FailBeforeSend(const std::string& message) {
    // Until an answer comes, the game clock is the device's own.
    Loom::QueueOnMainThread([this] {
        std::lock_guard lock(Locker);
        _initTime = engine::Engine::Current().clock().Now();
        _initStartTime = engine::Time::realtimeSinceStartup();
    });
    Log::Error("Time synchronization failed " + message);
    // Has to be lowered before Resync, whose exchange from false to true would otherwise fail.
    _isSyncing = false;
    Resync();
}

void NetworkTime::Resync() {
    bool expected = false;
    // Only the caller that turns the flag from false to true queues a retry, so two callers racing
    // here lead to one InitTime. The flag stays raised during the wait.
    if (!_isSyncing.compare_exchange_strong(expected, true)) return;
    Loom::QueueOnMainThread([this] { InitTime(); }, RetrySeconds);
}

}  // namespace ZRKit
