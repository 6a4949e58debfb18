// The device clock: wall-clock seconds since 1970 and the local time zone, plus a monotonic
// "real time" used for time since start-up. Injectable so that tests and scripted sessions
// start at a given date and jump forward.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

// The latest wall-clock time a device clock can sensibly show, 9999-12-31 23:59:59 UTC. A clock
// reads from 0 (1970) to this; moves beyond are refused, so no time outside it is ever saved.
inline constexpr double kLatestClockSeconds = 253402300799.0;

// Whole seconds of a clock reading, held to 0..kLatestClockSeconds (NaN reads 0), so the cast to
// an integer is always defined.
std::int64_t ClockSeconds(double unixSeconds);

// A move of a clock that is not a frame's: the time runs on (wall and real time, as in a
// stall or while in the background) or only the wall clock moves (the user changes the date).
enum class ClockMove { Elapse, Wall };

// A local calendar time.
struct CivilTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;  // 0 = Sunday
    int yearDay = 0;  // 0..365
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Wall-clock seconds since 1970-01-01 UTC (with fraction).
    virtual double Now() const = 0;
    // Monotonic seconds; only differences are meaningful.
    virtual double Monotonic() const = 0;
    // Called by the engine once a frame with the frame's unscaled duration.
    virtual void OnFrame(double /*dt*/) {}
    // Moves the wall clock only, as when the user changes the device's date.
    virtual void MoveWall(double seconds) = 0;

    // Seconds east of UTC at `unixSeconds`: the fixed offset when one was set, else the
    // machine's local zone.
    int UtcOffsetAt(std::int64_t unixSeconds) const;
    void SetFixedUtcOffset(std::optional<int> seconds) { _fixedOffset = seconds; }
    CivilTime ToLocal(std::int64_t unixSeconds) const;
    // Told of every move made (a session recorder listens); empty: nobody.
    void SetMoveListener(std::function<void(ClockMove, double seconds)> listener) {
        _moveListener = std::move(listener);
    }
    // Unix seconds of a local calendar time (inverse of ToLocal).
    std::int64_t FromLocal(const CivilTime& local) const;

  protected:
    void Moved(ClockMove move, double seconds) const {
        if (_moveListener) _moveListener(move, seconds);
    }

  private:
    std::optional<int> _fixedOffset;
    std::function<void(ClockMove, double)> _moveListener;
};

// The machine's clocks: the wall clock, optionally shifted to start at a given wall time, and
// for real time the time since boot, which counts a suspended machine's sleep.
class SystemClock final : public Clock {
  public:
    SystemClock();
    // Makes Now() read `unixSeconds` at this moment and run on from there.
    void StartAt(double unixSeconds);
    double Now() const override;
    double Monotonic() const override;
    // Throws std::out_of_range, changing nothing, when the wall time would leave
    // 0..kLatestClockSeconds.
    void MoveWall(double seconds) override;

  private:
    double _wallShift = 0;
};

// A clock that moves only when told: by frames (OnFrame), by Elapse (wall and real time, as
// when the device sleeps in the background) and by MoveWall (the user changes the date).
// With `followFrames` false it stands in for the machine's clock in tests of the production
// runner: frames do not move it, only the time the test lets pass (Elapse) does. Each move
// throws std::out_of_range, changing nothing, when the wall time would leave
// 0..kLatestClockSeconds.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(double startUnixSeconds, bool followFrames = true);
    double Now() const override { return _wall; }
    double Monotonic() const override { return _mono; }
    void OnFrame(double dt) override {
        if (_followFrames) Run(dt);
    }
    void Elapse(double seconds);
    void MoveWall(double seconds) override;

  private:
    void Run(double seconds);

    double _wall;
    double _mono = 0;
    bool _followFrames;
};

}  // namespace engine
