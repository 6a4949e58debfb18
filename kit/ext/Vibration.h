// The kit's haptic hook: a short vibration asked for by a tab click or a tap beside a guide
// target. The desktop has no vibrator, so a request is only counted (and logged at debug);
// the native bridge fills this in on a device.
#pragma once

namespace ZRKit::Vibration {

class Vibration {
  public:
    // Asks for a short vibration; returns at once.
    static void Vibrate();
    // Requests made in this run (a new engine starts again at 0).
    static int Requests();
};

}  // namespace ZRKit::Vibration
