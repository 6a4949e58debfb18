/*
 * Adds up, without playing anything, how many frames, how much game time and what clock the lines
 * of a record would lead to. CheckRecordBounds feeds the lines in order to one Reach, whose totals
 * carry over from line to line. Frames passes its time on to Time, and Time passes it on to Clock,
 * so one frames line is tested against all three limits. The words must already have the right
 * shape: outside frames lines, Line reads args[0] as a number without checking that it is there.
 */
#include "app/RecordBounds.h"

#include <cmath>
#include <stdexcept>

#include "app/RecordText.h"
#include "engine/Clock.h"

namespace App {

std::pair<float, long> FrameRun(const std::string& word) {
    auto star = word.find('*');
    auto dt = ReadFloat(word.substr(0, star));
    if (!dt)
        throw std::invalid_argument("DT must be a number, got \"" + word.substr(0, star) + "\"");
    // Written as a negated range so that NaN is refused too.
    if (!(*dt > 0 && *dt <= 1))
        throw std::invalid_argument("DT must be above 0 and at most 1 second, got " + word);
    long count = 1;
    if (star != std::string::npos) {
        std::string n = word.substr(star + 1);
        // At most nine digits keep std::stol inside even a 32-bit long. "0.016*120" gives 120 and
        // "0.016*" is refused.
        if (n.empty() || n.size() > 9 || n.find_first_not_of("0123456789") != std::string::npos ||
            (count = std::stol(n)) < 1)
            throw std::invalid_argument("N of DT*N must be a count from 1, got \"" + word + "\"");
    }
    return {*dt, count};
}

namespace {

// Where the replay stands after the lines walked so far.
class Reach {
  public:
    Reach(double clockStart, float dt) : _clock(clockStart), _dt(dt) {}

    void Line(const ScriptLine& l) {
        if (l.name == "frames") {
            for (const auto& word : l.args) {
                auto [dt, count] = FrameRun(word);
                Frames(count, dt);
            }
        } else if (l.name == "wait") {
            // As Session::Wait counts them.
            double n = std::ceil(std::stod(l.args[0]) / _dt - 1e-6);
            // With a _dt of 0.5, "wait 1.2" takes ceil(2.4) = 3 frames; a wait of 0 takes none.
            Frames(static_cast<std::int64_t>(std::max(n, 0.0)), _dt);
        } else if (l.name == "elapse") {
            Time(std::stod(l.args[0]));
        } else if (l.name == "background") {
            // One frame that adds no time, then the time away.
            Frames(1, 0);
            Time(std::stod(l.args[0]));
        } else if (l.name == "clock") {
            // A clock jump moves only the clock and does not count as game time.
            Clock(std::stod(l.args[0]));
        }
    }

  private:
    void Frames(std::int64_t count, float dt) {
        _frames += count;
        if (_frames > kMostRecordFrames)
            throw std::invalid_argument(
                "the record would play more than " + std::to_string(kMostRecordFrames) +
                " frames (a week at 60 a second) by this line; it is damaged");
        Time(static_cast<double>(count) * dt);
    }

    void Time(double seconds) {
        _seconds += seconds;
        if (_seconds > kLongestRecordSeconds)
            throw std::invalid_argument(
                "the record's game time would pass a week (" +
                std::to_string(static_cast<std::int64_t>(kLongestRecordSeconds)) +
                " s) by this line; it is damaged");
        Clock(seconds);
    }

    void Clock(double seconds) {
        _clock += seconds;
        if (!(_clock >= 0 && _clock <= engine::kLatestClockSeconds))
            throw std::invalid_argument(
                "the clock would read " + std::to_string(static_cast<std::int64_t>(_clock)) +
                " s by this line, outside 1970 to 9999 (0 to " +
                std::to_string(static_cast<std::int64_t>(engine::kLatestClockSeconds)) + " s)");
    }

    double _clock;
    // The length of a frame during waits; frames lines carry their own.
    float _dt;
    std::int64_t _frames = 0;
    double _seconds = 0;
};

}  // namespace

void CheckRecordBounds(const std::vector<ScriptLine>& script, double clockStart, float dt,
                       const std::string& file) {
    Reach reach(clockStart, dt);
    for (const ScriptLine& l : script) {
        try {
            reach.Line(l);
        } catch (const std::invalid_argument& e) {
            // The file, line number and command name are added here, where they are known.
            throw ScriptError(file + ":" + std::to_string(l.number) + ": " + l.name + ": " +
                              e.what());
        }
    }
}

}  // namespace App
