/*
 * Counts vibration requests per engine generation and passes each one to the device.
 */
#include "kit/ext/Vibration.h"

#include <cstdint>

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "kit/Log.h"

namespace ZRKit::Vibration {
namespace {

struct RunCount {
    std::uint64_t generation = 0;
    int requests = 0;
};

RunCount& Count() {
    static RunCount count;
    // Runs before every read or increment, so a new engine starts from 0 without an explicit
    // reset.
    if (count.generation != engine::Engine::Generation()) count = {engine::Engine::Generation(), 0};
    return count;
}

}  // namespace

void Vibration::Vibrate() {
    ++Count().requests;
    engine::Device::Rumble(RumbleMilliseconds);
    Log::Debug("Vibration.Vibrate");
}

int Vibration::Requests() {
    return Count().requests;
}

}  // namespace ZRKit::Vibration
