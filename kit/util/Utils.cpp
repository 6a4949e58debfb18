#include "kit/util/Utils.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "kit/pattern/PerEngine.h"

namespace ZRKit {

namespace {

// The current engine's network time source.
struct NetworkSourceSlot {};
Utils::NetworkTimeSource& NetworkSource() {
    return PerEngine<Utils::NetworkTimeSource, NetworkSourceSlot>();
}

double DeviceSeconds() {
    if (engine::Engine::HasCurrent()) return engine::Engine::Current().clock().Now();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The zone conversion of the running engine's clock; the machine's zone without an engine.
engine::CivilTime ToLocal(std::int64_t seconds) {
    if (engine::Engine::HasCurrent()) return engine::Engine::Current().clock().ToLocal(seconds);
    static const engine::SystemClock machine;
    return machine.ToLocal(seconds);
}

// Durations above this (about 31,700 years) read as this; keeps the integer parts in range.
constexpr float kMaxSeconds = 1e12f;

// At least two digits, as "00" formatting does.
std::string TwoDigits(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void Utils::SetNetworkTimeSource(NetworkTimeSource source) {
    NetworkSource() = std::move(source);
}

double Utils::GetNowSeconds() {
    if (auto& source = NetworkSource())
        if (auto now = source()) return *now;
    return DeviceSeconds();
}

engine::CivilTime Utils::GetNow() {
    return ToLocal(GetTimeStamp());
}

std::int64_t Utils::GetTimeStamp() {
    // Held to the range of a clock: a wrong network answer never becomes a saved time.
    return engine::ClockSeconds(GetNowSeconds());
}

engine::CivilTime Utils::GetDateTime(std::int64_t seconds) {
    return ToLocal(seconds);
}

std::string Utils::FormatTime(float seconds, std::string_view format) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    // Single precision throughout, as every countdown of the game has always been computed.
    using I = std::int64_t;
    const I hh = static_cast<I>(std::floor(seconds / 3600.0f));
    const I mm = static_cast<I>(std::floor(seconds / 60.0f - static_cast<float>(hh * 60)));
    const I ss = static_cast<I>(
        std::floor(seconds - static_cast<float>(mm * 60) - static_cast<float>(hh * 3600)));
    std::string text(format);
    ReplaceAll(text, "hh", TwoDigits(hh));
    ReplaceAll(text, "mm", TwoDigits(mm));
    ReplaceAll(text, "ss", TwoDigits(ss));
    return text;
}

}  // namespace ZRKit
