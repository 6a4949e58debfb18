// --record FILE: writes what happens to a session as a script that replays it exactly. Under
// the record's header (app/RecordHeader.h) come, in the order they happened:
//   frames 0.017 0.016*3 ...   the frames run, by their dt (N equal ones as DT*N)
//   press|move|release X Y     the finger at a canvas point, wheel X Y NOTCHES, key back,
//   close, pause, resume       queued for the next frame, as dispatched in it
//   answers N                  N answers of the ad network reach the game in the next frame
//   dispatch                   the inputs above were dispatched between frames (minimised)
//   clock +SECONDS             the device's date moved; elapse SECONDS: its time ran on
//   expect ...                 a check of the game's state (app/RecordCheck.h)
//   end                        the session ended (a record without it was cut short)
// Every line is flushed as it is written, an input at once, the frames at least once a second,
// so a crash or a kill keeps what happened up to then.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/SessionListener.h"

namespace App {

class SessionRecorder final : public engine::SessionListener {
  public:
    // Opens `file` and writes `header`; throws UsageError when it cannot.
    SessionRecorder(const std::filesystem::path& file, const std::string& header);

    void OnFrame(float dt) override;
    void OnInput(const engine::InputRecord& input, bool inFrame) override;
    void OnPause(bool paused, bool inFrame) override;
    void OnClockMove(engine::ClockMove move, double seconds) override;
    void OnWorkerAnswers(int count) override;
    // Writes what is pending and a last check: the record is complete.
    void Finish();

  private:
    void Input(std::string line, bool inFrame);
    void EndFrame();     // the frame in progress: its inputs, then its dt
    void WriteFrames();  // the frames line of the dts not written yet
    void EndDispatch();  // the `dispatch` of inputs dispatched between frames
    void Line(const std::string& line);

    std::ofstream _out;
    std::filesystem::path _file;
    std::optional<float> _frame;               // the dt of the frame in progress
    std::vector<std::pair<float, int>> _runs;  // frames not written yet: dt and count
    int _unwritten = 0;
    bool _undispatched = false;
    std::uint64_t _frames = 0;     // frames started
    std::uint64_t _checkedAt = 0;  // the frame of the last check
    bool _inputSinceCheck = false;
    bool _finished = false;
};

}  // namespace App
