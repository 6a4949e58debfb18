// The commands a session record is written in (app/SessionRecorder.h), each as faithful as the
// recording: inputs are queued for the next frame and frames run at their recorded dt.
#include <stdexcept>
#include <string>

#include "app/Numbers.h"
#include "app/RecordBounds.h"
#include "app/RecordCheck.h"
#include "app/RecordHeader.h"
#include "app/RecordText.h"
#include "app/Script.h"
#include "app/Session.h"
#include "engine/WorkerAnswers.h"

namespace App {
namespace {

using engine::InputRecord;
using engine::PointerAction;

// Reads through ReadFloat, which gives the float exactly as written, where ScriptNumber gives a
// double that would still have to be narrowed.
float Exact(const std::string& text, const char* what) {
    auto v = ReadFloat(text);
    if (!v)
        throw std::invalid_argument(std::string(what) + " must be a number, got \"" + text + "\"");
    return *v;
}

// Puts each word through the same FrameRun the run handler uses, and drops the result.
void CheckFrames(const ScriptLine& l) {
    if (l.args.empty()) throw std::invalid_argument("expected frames DT[*N]...");
    for (const auto& w : l.args)
        FrameRun(w);
}

// `count` is how many words the whole line must have; only the first two make the point. Unlike
// the tap command, it sets no canvas limits.
engine::Vec2 Point(const ScriptLine& l, const char* usage, std::size_t count = 2) {
    ExpectArgs(l, count, usage);
    return {Exact(l.args[0], "X"), Exact(l.args[1], "Y")};
}

// `usage` is captured as a bare pointer and read again at each check and run, so it must outlive
// the command table; string literals do.
ScriptCommand Pointer(const char* usage, PointerAction action) {
    return {usage, [usage](const ScriptLine& l) { Point(l, usage); },
            [usage, action](Session& s, const ScriptLine& l) {
                s.Queue({InputRecord::Kind::Pointer, {action, Point(l, usage)}, 0});
            }};
}

// For inputs that carry no point and no amount. The name doubles as the usage text.
ScriptCommand Plain(const char* name, InputRecord::Kind kind) {
    return {name, [](const ScriptLine& l) { ExpectArgs(l, 0, "no arguments"); },
            [kind](Session& s, const ScriptLine&) {
                s.Queue({kind, {}, 0});
            }};
}

}  // namespace

void AddRecordCommands(ScriptCommands& c) {
    AddRecordHeaderCommands(c);
    c.Add("frames", {"frames DT[*N]...", CheckFrames, [](Session& s, const ScriptLine& l) {
                         for (const auto& w : l.args) {
                             auto [dt, count] = FrameRun(w);
                             // finished() is asked before each frame, so a run that ends midway
                             // steps no more frames, neither of this word nor of the words after
                             // it. "frames 0.02*3 0.01*2" steps five frames in all.
                             for (long i = 0; i < count && !s.finished(); ++i)
                                 s.StepFrame(dt);
                         }
                     }});
    c.Add("press", Pointer("press X Y", PointerAction::Down));
    c.Add("move", Pointer("move X Y", PointerAction::Move));
    c.Add("release", Pointer("release X Y", PointerAction::Up));
    c.Add("wheel", {"wheel X Y NOTCHES",
                    [](const ScriptLine& l) {
                        // 3 counts the notches as well; Point leaves that word unread, so it is
                        // checked on its own below.
                        Point(l, "wheel X Y NOTCHES", 3);
                        Exact(l.args[2], "NOTCHES");
                    },
                    [](Session& s, const ScriptLine& l) {
                        // A scroll keeps the pointer's place in the same field as a press does,
                        // and the notches go in the last field, which is 0 for the other inputs.
                        s.Queue({InputRecord::Kind::Scroll,
                                 {PointerAction::Move, Point(l, "wheel X Y NOTCHES", 3)},
                                 Exact(l.args[2], "NOTCHES")});
                    }});
    c.Add("key", {"key back",
                  [](const ScriptLine& l) {
                      ExpectArgs(l, 1, "key back");
                      if (l.args[0] != "back")
                          throw std::invalid_argument("the game handles only the back key, got \"" +
                                                      l.args[0] + "\"");
                  },
                  [](Session& s, const ScriptLine&) {
                      s.Queue({InputRecord::Kind::Escape, {}, 0});
                  }});
    c.Add("close", Plain("close", InputRecord::Kind::Quit));
    // Builds both commands, which differ only in name and flag. They go through QueuePause, not
    // Queue.
    auto pause = [](bool paused) {
        return ScriptCommand{paused ? "pause" : "resume",
                             [](const ScriptLine& l) { ExpectArgs(l, 0, "no arguments"); },
                             [paused](Session& s, const ScriptLine&) { s.QueuePause(paused); }};
    };
    c.Add("pause", pause(true));
    c.Add("resume", pause(false));
    c.Add("answers", {"answers N",
                      [](const ScriptLine& l) {
                          ExpectArgs(l, 1, "answers N");
                          auto n = ParseWholeNumber(l.args[0]);
                          // The upper limit also keeps the cast to int in the run handler in
                          // range.
                          if (!n || *n < 1 || *n > 1000000)
                              throw std::invalid_argument("N must be a count from 1, got \"" +
                                                          l.args[0] + "\"");
                      },
                      [](Session& s, const ScriptLine& l) {
                          s.engine().Service<engine::WorkerAnswers>().Release(
                              static_cast<int>(*ParseWholeNumber(l.args[0])));
                      }});
    // Hands over the queued input without stepping a frame here, unlike `frames`.
    c.Add("dispatch", {"dispatch", [](const ScriptLine& l) { ExpectArgs(l, 0, "no arguments"); },
                       [](Session& s, const ScriptLine&) { s.DispatchInput(); }});
    c.Add("elapse", {"elapse SECONDS",
                     [](const ScriptLine& l) {
                         ExpectArgs(l, 1, "elapse SECONDS");
                         // ClockMove allows both signs, because `clock` may go back; here a
                         // negative time is refused on top of its limit.
                         if (ClockMove(l.args[0]) < 0)
                             throw std::invalid_argument("SECONDS must not be negative");
                     },
                     [](Session& s, const ScriptLine& l) { s.Elapse(std::stod(l.args[0])); }});
    // The frame count comes from the engine when the line runs, so VerifyCheck can set it against
    // the one written in the line.
    ScriptCommand expect{
        "expect frame N level N energy N gold N diamond N records KEY DIGEST...", CheckCheckLine,
        [](Session& s, const ScriptLine& l) { VerifyCheck(l, s.engine().frameCount()); }};
    expect.afterQuit = true;  // the last check follows the frame that closed the window
    c.Add("expect", std::move(expect));
    // Does nothing when run. PrepareRecording looks for it as the last line: without it the record
    // counts as cut short and gets extra frames.
    c.Add("end", {"end", [](const ScriptLine& l) { ExpectArgs(l, 0, "no arguments"); },
                  [](Session&, const ScriptLine&) {}});
}

}  // namespace App
