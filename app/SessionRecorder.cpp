/*
 * Turns the engine's callbacks into the lines of a replayable script. A frame is held in _frame
 * while it runs, then joins _runs, where frames wait to be written as one line. Since a replay
 * follows the order of the lines, waiting frames are written before an input, clock move or check
 * that came after them. Inputs that arrive between frames are closed by a single dispatch line.
 */
#include "app/SessionRecorder.h"

#include "app/CommandLine.h"
#include "app/RecordCheck.h"
#include "app/RecordText.h"
#include "engine/Log.h"

namespace App {
namespace {

// The frames written at least this often (a second at 60 a second), so a crash loses little.
constexpr int kFramesALine = 60;
// A check is written after this many frames that had input (some 10 s at 60 a second).
constexpr std::uint64_t kFramesACheck = 600;

std::string Point(const char* name, engine::Vec2 p) {
    return std::string(name) + " " + ExactText(p.x) + " " + ExactText(p.y);
}

}  // namespace

// The file is emptied on opening, and binary mode keeps line ends the same on all platforms.
SessionRecorder::SessionRecorder(const std::filesystem::path& file, const std::string& header)
    : _out(file, std::ios::binary | std::ios::trunc), _file(file) {
    if (!_out) throw UsageError("cannot write the record " + file.string());
    _out << header;
    _out.flush();
}

void SessionRecorder::Line(const std::string& line) {
    _out << line << '\n';
    _out.flush();
    if (!_out) {
        engine::log::Error("the record " + _file.string() + " cannot be written any more");
        // Clears the error so that later lines are tried again; a failed write is logged but does
        // not stop the game.
        _out.clear();
    }
}

void SessionRecorder::WriteFrames() {
    if (_runs.empty()) return;
    std::string line = "frames";
    for (auto& [dt, count] : _runs)
        line += " " + ExactText(dt) + (count > 1 ? "*" + std::to_string(count) : "");
    _runs.clear();
    _unwritten = 0;
    Line(line);
}

void SessionRecorder::EndFrame() {
    if (!_frame) return;
    // Only neighbouring frames with exactly the same dt are merged, so their order and values
    // survive: 0.016, 0.016, 0.017, 0.016 stays three entries.
    if (!_runs.empty() && _runs.back().first == *_frame)
        ++_runs.back().second;
    else
        _runs.emplace_back(*_frame, 1);
    _frame.reset();
    if (++_unwritten >= kFramesALine) WriteFrames();
}

void SessionRecorder::EndDispatch() {
    if (!_undispatched) return;
    Line("dispatch");
    _undispatched = false;
}

// Called as a frame starts, so it first closes the one before. A check written here therefore
// counts completed frames only: with an input early on, the first check comes as frame 601 starts
// and _frames is still 600.
void SessionRecorder::OnFrame(float dt) {
    if (_finished) return;
    EndDispatch();
    EndFrame();
    if (_inputSinceCheck && _frames - _checkedAt >= kFramesACheck) {
        WriteFrames();
        Line(CheckLine(_frames));
        _checkedAt = _frames;
        _inputSinceCheck = false;
    }
    _frame = dt;
    ++_frames;
}

void SessionRecorder::Input(std::string line, bool inFrame) {
    if (_finished) return;
    _inputSinceCheck = true;
    // Written at once, after the frames before it: a crash in this very frame keeps it.
    if (inFrame && _frame) {
        // The current frame stays in _frame, so its dt is written after this line. An input in the
        // third frame gives the two earlier frames, the input, then the third frame.
        WriteFrames();
        Line(line);
        return;
    }
    // Between frames the last frame is already over, so it is closed and written ahead of the
    // input.
    EndFrame();
    WriteFrames();
    Line(line);
    _undispatched = true;
}

void SessionRecorder::OnInput(const engine::InputRecord& input, bool inFrame) {
    using Kind = engine::InputRecord::Kind;
    switch (input.kind) {
        case Kind::Pointer: {
            const auto action = input.pointer.action;
            // Anything other than Down or Move is written as a release.
            const char* name = action == engine::PointerAction::Down   ? "press"
                               : action == engine::PointerAction::Move ? "move"
                                                                       : "release";
            Input(Point(name, input.pointer.position), inFrame);
            break;
        }
        case Kind::Scroll:
            Input(Point("wheel", input.pointer.position) + " " + ExactText(input.delta), inFrame);
            break;
        case Kind::Escape:
            Input("key back", inFrame);
            break;
        case Kind::Quit:
            Input("close", inFrame);
            break;
    }
}

void SessionRecorder::OnPause(bool paused, bool inFrame) {
    Input(paused ? "pause" : "resume", inFrame);
}

void SessionRecorder::OnWorkerAnswers(int count) {
    // Handed over at the start of a frame, like an input dispatched in it.
    Input("answers " + std::to_string(count), true);
}

// Closes the dispatch and the frames first, so the clock moves at the same point in a replay. A
// move counts as input, so it also makes a later check due.
void SessionRecorder::OnClockMove(engine::ClockMove move, double seconds) {
    if (_finished) return;
    EndDispatch();
    EndFrame();
    WriteFrames();
    _inputSinceCheck = true;
    if (move == engine::ClockMove::Wall)
        Line("clock " + SignedText(seconds));
    else
        Line("elapse " + ExactText(seconds));
}

void SessionRecorder::Finish() {
    // A second call adds nothing. Once finished, the callbacks ignore what the engine reports,
    // such as events caused by the quit that follows in the session.
    if (_finished) return;
    EndDispatch();
    EndFrame();
    WriteFrames();
    Line(CheckLine(_frames));
    Line("end");
    _finished = true;
}

}  // namespace App
