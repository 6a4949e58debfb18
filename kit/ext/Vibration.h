// The kit's haptic hook: a short vibration asked for by a tab click or a tap beside a guide
// target. Each request is counted; on a machine with a rumble device (a game pad, through SDL)
// a window run also plays a short rumble, otherwise nothing happens.
#pragma once

namespace ZRKit::Vibration {

class Vibration {
  public:
    static constexpr int RumbleMilliseconds = 30;

    // Asks for a short vibration; returns at once.
    static void Vibrate();
    // Requests made in this run (a new engine starts again at 0).
    static int Requests();
};

}  // namespace ZRKit::Vibration
