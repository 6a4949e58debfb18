/*
 * Counts each request per engine before passing it to the device and the log.
 */
#include "kit/ext/Vibration.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "kit/Log.h"
#include "kit/pattern/PerEngine.h"

namespace ZRKit::Vibration {
namespace {

// The requests of the current engine's game.
struct RunCount {
    int requests = 0;
};

RunCount& Count() {
    return PerEngine<RunCount>();
}

}  // namespace

void Vibration::Vibrate() {
    ++Count().requests;
    engine::Device::Rumble(RumbleMilliseconds);
    Log::Debug("Vibration.Vibrate");
}

int Vibration::Requests() {
    // Makes a zero count on first use; throws std::logic_error without a running engine.
    return Count().requests;
}

}  // namespace ZRKit::Vibration
