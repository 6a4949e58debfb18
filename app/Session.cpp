/*
 * Sets up one run of the game on one of two engines, a window-less driver or a windowed runner,
 * then plays a script or plain frames on it until the run ends. The constructor works in a fixed
 * order: save folder and log, engine, services, recorder, first scene. After that the script
 * operations reach the game through engine() and screen(), which pick whichever of the two was
 * made. They share the count _frames, which finished() compares with the frame limit, so code that
 * steps a frame must also count it. Run() ends through Finish() even when a command throws.
 */
#include "app/Session.h"

#include <chrono>
#include <cmath>
#include <ostream>

#include "boot/Scenes.h"
#include "database/DB.h"
#include "engine/Log.h"
#include "engine/StateReport.h"
#include "engine/Time.h"
#include "engine/WorkerAnswers.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SoundManager.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshStore.h"
#include "engine/net/Reachability.h"
#include "engine/render/Display.h"
#include "engine/render/WindowRenderer.h"
#include "engine/text/TextSystem.h"
#include "global/GameSettings.h"
#include "guide/GuideManager.h"
#include "kit/util/Utils.h"
#include "sdk/PlatformSettings.h"
#include "sdk/time/NetworkTime.h"

namespace App {

Session::Session(const Options& options, std::ostream& out, engine::RunnerOptions machine)
    : _options(options), _out(out) {
    _saveDir = ResolveSaveDir(_options);
    _screenshotDir = ResolveScreenshotDir(_options);
    std::error_code ec;
    // A folder that already exists leaves ec clear, so only a real failure throws. This comes
    // before the log is set up because the log file lives in this folder.
    std::filesystem::create_directories(_saveDir, ec);
    if (ec)
        throw UsageError("cannot create the save folder " + _saveDir.string() + ": " +
                         ec.message());
    engine::log::SetFile(_saveDir / "merge-rooms.log");
    // The save the session starts from, read before anything could write it.
    std::vector<StartingSave> startingSave;
    if (_options.record) startingSave = ReadStartingSave(_saveDir);

    // Without a given seed the steady clock's count serves as one. The value is kept in a local
    // because StartRecording writes the seed really used into the record.
    const std::uint64_t seed =
        _options.seed ? *_options.seed
                      : static_cast<std::uint64_t>(
                            std::chrono::steady_clock::now().time_since_epoch().count());
    if (_options.headless) {
        engine::testkit::DriverOptions d;
        d.clockStart =
            _options.clock
                ? *_options.clock
                : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                      .count();
        d.utcOffset = _options.utcOffset;  // default: the machine's zone
        d.dt = _options.dt;
        d.seed = seed;
        d.captureLogs = false;
        _driver = std::make_unique<engine::testkit::Driver>(d);
    } else {
        // Only the seed, the start time and the frame length are overwritten; the caller's time
        // source and way of waiting stay as passed in.
        machine.seed = seed;
        machine.clockStart = _options.clock;
        machine.frameSeconds = _options.dt;
        OpenWindow(std::move(machine));
    }

    // The save database belongs to the engine just made.
    Game::Logics::Database::DB::SetSaveFolder(_saveDir);
    engine().Service<engine::TextSystem>().SetEmojiCache(ResolveCacheDir());
    engine().Service<engine::NavMeshStore>().SetFolder(ResolveCacheDir());
    // The ad network's answers reach a headless or recorded run at frames its own time fixes;
    // a replay hands them over where its record says.
    auto& answers = engine().Service<engine::WorkerAnswers>();
    // The record's format is tested before headless: a headless replay matches both, and it must
    // get the handling its format asks for. Format 1 takes answers in lockstep and uses the legacy
    // random draws, while any other set format takes its answers from the record.
    if (_options.recordFormat == 1) {
        answers.SetMode(engine::HandoffMode::Lockstep);
        engine().random().SetDrawAlgorithm(engine::DrawAlgorithm::Legacy);
    } else if (_options.recordFormat) {
        answers.SetMode(engine::HandoffMode::Replay);
    } else if (_options.headless || _options.record) {
        answers.SetMode(engine::HandoffMode::Lockstep);
    }

    auto& report = engine().Service<engine::StateReport>();
    // These callbacks capture this and run later, whenever a state line is built, so they report
    // the values of that moment. The session must stay at the same address for as long as its
    // engine lives.
    report.Add("frame", [this] { return engine::Json(_frames); });
    report.Add("time", [] { return engine::Json(engine::Time::time()); });
    report.Add("clock",
               [this] { return engine::Json(engine::ClockSeconds(engine().clock().Now())); });
    // The game's own clock: the network time once it is synchronised, else the device clock.
    report.Add("gameClock", [] { return engine::Json(ZRKit::Utils::GetTimeStamp()); });
    report.Add("scene", [this] {
        auto* s = engine().scenes().activeScene();
        return engine::Json(s ? s->name() : "");
    });
    // What the player sees: the texts on screen, in drawing order.
    report.Add("screen", [this] {
        engine::Json screen = engine::Json::object();
        screen["texts"] = this->screen().VisibleTexts();
        screen["window"] = windowed();
        screen["framesShown"] = engine().Service<engine::Display>().framesDrawn();
        return screen;
    });

    // A language given on the command line wins over the player's saved choice for this run.
    if (_options.langGiven)
        engine::Localization::Get().PinLanguage(*engine::ParseLanguage(_options.lang));
    else if (auto saved = Game::Logics::Global::GameSettings::ReadSavedLanguage(_saveDir))
        engine::Localization::Get().SetLanguage(*saved);  // the title and login show it too
    if (_options.offline) engine().Service<engine::Reachability>().Force(false);
    if (_options.online) engine().Service<engine::Reachability>().Force(true);
    // The outside services start from their settings, then the command line's choices.
    Game::Logics::SDK::PlatformSettings::Reset();
    if (_options.testAds)
        Game::Logics::SDK::ParseTestAdMode(
            *_options.testAds, &Game::Logics::SDK::PlatformSettings::Instance().testAdMode);
    Game::Logics::Guide::GuideManager::SetNoGuide(_options.noGuide);
    ZRKit::NetworkTime::Reset();
    ZRKit::NetworkTime::UseServer(_options.timeServer.value_or(""));
    // Recording starts after connectivity has been forced, so the header holds the answer the game
    // will get, and before the first scene loads, so the listener is in place for what the scenes
    // do.
    if (_options.record) StartRecording(seed, startingSave);
    Game::Logics::Boot::RegisterScenes(engine());
    engine().scenes().LoadScene(Game::Logics::Boot::SplashSceneName);
}

// Copies the options but replaces the seed and the clock with the values in use, since either may
// have been left open on the command line. The recorder writes the header as it is constructed, so
// the header has to be complete before that; only then does the engine get its listener.
void Session::StartRecording(std::uint64_t seed, const std::vector<StartingSave>& saves) {
    RecordHeader header;
    header.options = _options;
    header.options.seed = seed;
    header.options.clock = engine().clock().Now();
    header.utcOffset = engine().clock().UtcOffsetAt(engine::ClockSeconds(engine().clock().Now()));
    header.online = engine().Service<engine::Reachability>().Query() !=
                    engine::NetworkReachability::NotReachable;
    header.saves = saves;
    _recorder = std::make_unique<SessionRecorder>(*_options.record, WriteRecordHeader(header));
    engine().SetSessionListener(_recorder.get());
}

// Tears down in dependency order: the listener is detached while the engine still exists, and the
// window's screen goes before the runner whose engine it refers to. The log file is let go last,
// so messages logged during teardown still reach it.
Session::~Session() {
    if (_recorder) engine().SetSessionListener(nullptr);
    _windowScreen.reset();
    _runner.reset();
    _driver.reset();
    engine::log::SetFile({});
}

void Session::OpenWindow(engine::RunnerOptions machine) {
    _runner = std::make_unique<engine::Runner>(std::move(machine));
    // The screen steps frames through this callback, which counts them as it goes. That is why
    // Tap, Drag and TapObject add to _frames only when there is a driver.
    _windowScreen = std::make_unique<engine::testkit::Screen>(_runner->engine(), [this] {
        if (_runner->Frame()) ++_frames;
    });
    try {
        engine().Service<engine::Display>().SetRenderer(std::make_unique<engine::WindowRenderer>());
    } catch (const std::exception& e) {
        // Rethrown under its own type so that main can tell a missing window from other failures
        // and exit with 3.
        throw WindowError(std::string(e.what()) +
                          " (run with --headless to play without a window)");
    }
}

void Session::Frame() {
    if (!_driver) {
        if (_runner->Frame()) ++_frames;  // minimised, a turn runs no frame
        return;
    }
    _driver->Step();
    ++_frames;
}

// Gives the driver or throws, with `what` opening the message: "elapse runs only window-less ...".
// StepFrame, Elapse and DispatchInput go through it, so in a window they fail before changing
// anything.
engine::testkit::Driver& Session::driver(const char* what) {
    if (!_driver)
        throw std::runtime_error(std::string(what) +
                                 " runs only window-less (a record replays with --headless)");
    return *_driver;
}

void Session::StepFrame(float dt) {
    driver("a frame of a given dt").StepFrame(dt);
    ++_frames;
}

void Session::Elapse(double seconds) {
    driver("elapse").clock().Elapse(seconds);
}

void Session::Queue(const engine::InputRecord& input) {
    engine().Service<engine::Input>().Push(input);
}

void Session::QueuePause(bool paused) {
    engine().Service<engine::Input>().PushPause(paused);
}

void Session::DispatchInput() {
    // Called for its check alone; the dispatch itself goes through the input service.
    driver("dispatch");
    engine().Service<engine::Input>().Dispatch();
}

bool Session::finished() const {
    // Repeats the choice made by engine(), which is not const and so cannot be called here.
    const engine::Engine& running = _runner ? _runner->engine() : _driver->engine();
    return _quit || running.quitRequested() || (_options.frames && _frames >= *_options.frames);
}

void Session::Wait(double seconds) {
    if (_driver) {
        // With a dt of 0.25, 1 second gives 4 less a millionth, rounded up to 4 frames, and 1.1
        // seconds gives 4.4, so 5 frames. The small subtraction keeps a quotient that rounding
        // left a hair above a whole number from costing an extra frame.
        auto n = static_cast<std::int64_t>(std::ceil(seconds / _options.dt - 1e-6));
        for (std::int64_t i = 0; i < n && !finished(); ++i)
            Frame();
        return;
    }
    engine::Clock& clock = engine().clock();
    // The loop watches time rather than frames, because a turn of a minimised window runs no frame
    // yet still uses up part of the wait.
    const double end = clock.Monotonic() + seconds - 1e-6;
    while (clock.Monotonic() < end && !finished())
        Frame();
}

void Session::Tap(float x, float y) {
    screen().Tap(x, y);
    // The driver steps these frames itself, without passing through Frame(), so they are added
    // here. The number must match what the tap really steps, or the frame limit and the reported
    // frame drift.
    if (_driver) _frames += 2;
}

void Session::Drag(float x1, float y1, float x2, float y2) {
    constexpr int steps = 10;
    screen().Drag(x1, y1, x2, y2, steps);
    // With 10 steps this adds 12 frames.
    if (_driver) _frames += steps + 2;
}

void Session::Back() {
    engine().Service<engine::Input>().PushEscape();
    // Runs a frame at once so that the queued key is handled before the next script line.
    Frame();
}

void Session::TapObject(const std::string& path) {
    auto result = screen().TapObject(path);
    // A failed tap leaves here, before any frames are added to the count.
    if (!result) throw std::runtime_error(result.error);
    if (_driver) _frames += 2;
}

std::filesystem::path Session::Screenshot(const std::string& fileName) {
    std::filesystem::path path = _screenshotDir / fileName;
    screen().Screenshot(path);
    engine::log::Info("screenshot: " + path.string());
    // In a window, also what the window shows now, at its size, letterbox bars included.
    engine::Renderer* window = engine().Service<engine::Display>().renderer();
    // Needs a renderer that draws each frame and at least one frame drawn; before that there is no
    // shown picture to save.
    if (window && window->drawsEveryFrame() &&
        engine().Service<engine::Display>().framesDrawn() > 0) {
        std::filesystem::path shown = path;
        // Only the last extension is split off: "a.b.png" becomes "a.b-window.png".
        shown.replace_filename(path.stem().string() + "-window" + path.extension().string());
        window->SaveFrame(shown);
        engine::log::Info("screenshot of the window: " + shown.string());
    }
    return path;
}

void Session::MoveClock(double seconds) {
    engine().clock().MoveWall(seconds);
}

void Session::Background(double seconds) {
    if (_runner) {
        _runner->Background(seconds);
        ++_frames;
        return;
    }
    _driver->Background(seconds);
    ++_frames;
}

void Session::PrintState() {
    // std::endl flushes, so a program reading the output gets the line while the game is still
    // running.
    _out << engine().Service<engine::StateReport>().Line() << std::endl;
}

// The recorder finishes first, so its last check sees the state before the quit changes it. The
// save comes after the quit, to include what components change on hearing it. Run() calls this
// from a destructor, possibly while another exception is unwinding, so errors are logged instead
// of thrown.
void Session::Finish() {
    try {
        if (_recorder) _recorder->Finish();
        if (!engine().quitRequested()) engine().Quit();
        if (Game::Logics::Database::DB::IsDirty()) Game::Logics::Database::DB::SaveAll();
    } catch (const std::exception& e) {
        engine::log::Exception(e);
    }
}

void Session::Run(const std::vector<ScriptLine>& script, const ScriptCommands& commands) {
    // A local guard, so that Finish() runs on a normal return as well as when a command throws.
    struct EndOfRun {
        Session& s;
        ~EndOfRun() { s.Finish(); }
    } end{*this};
    if (_options.script) {
        for (const ScriptLine& line : script) {
            // Skips instead of breaking out, because a later command marked afterQuit must still
            // run. The results of Find are used unchecked: the script must have been checked
            // against these same commands.
            if (finished() && !commands.Find(line.name)->afterQuit) continue;
            try {
                // Bad game content passes through unchanged and ahead of the general handler, so
                // main reports it as such with exit code 1. Wrapped as a ScriptError it would exit
                // with 2.
                commands.Find(line.name)->run(*this, line);
            } catch (const engine::ContentError&) {
                throw;
            } catch (const std::exception& e) {
                throw ScriptError(_options.script->string() + ":" + std::to_string(line.number) +
                                  ": " + line.name + ": " + e.what());
            }
        }
        // The run ends with the script's last line; in a script run the frame limit can only cut
        // it short.
        return;
    }
    while (!finished())
        Frame();
}

}  // namespace App
