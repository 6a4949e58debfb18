#include "app/Session.h"

#include <chrono>
#include <cmath>
#include <ostream>

#include "boot/Scenes.h"
#include "database/DB.h"
#include "engine/Log.h"
#include "engine/StateReport.h"
#include "engine/Time.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SoundManager.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/net/Reachability.h"
#include "engine/render/Display.h"
#include "engine/render/WindowRenderer.h"
#include "guide/GuideManager.h"
#include "kit/util/Utils.h"
#include "sdk/PlatformSettings.h"
#include "sdk/time/NetworkTime.h"

namespace App {

Session::Session(const Options& options, std::ostream& out, engine::RunnerOptions machine)
    : options_(options), out_(out) {
    saveDir_ = ResolveSaveDir(options_);
    screenshotDir_ = ResolveScreenshotDir(options_);
    std::error_code ec;
    std::filesystem::create_directories(saveDir_, ec);
    if (ec)
        throw UsageError("cannot create the save folder " + saveDir_.string() + ": " +
                         ec.message());
    engine::log::SetFile(saveDir_ / "merge-rooms.log");
    Game::Logics::Database::DB::SetSaveFolder(saveDir_);

    const std::uint64_t seed =
        options_.seed ? *options_.seed
                      : static_cast<std::uint64_t>(
                            std::chrono::steady_clock::now().time_since_epoch().count());
    if (options_.headless) {
        engine::testkit::DriverOptions d;
        d.clockStart =
            options_.clock
                ? *options_.clock
                : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                      .count();
        d.utcOffset = std::nullopt;  // the machine's zone
        d.dt = options_.dt;
        d.seed = seed;
        d.captureLogs = false;
        driver_ = std::make_unique<engine::testkit::Driver>(d);
    } else {
        machine.seed = seed;
        machine.clockStart = options_.clock;
        machine.frameSeconds = options_.dt;
        OpenWindow(std::move(machine));
    }

    auto& report = engine().Service<engine::StateReport>();
    report.Add("frame", [this] { return engine::Json(frames_); });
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
    if (options_.langGiven)
        engine::Localization::Get().PinLanguage(*engine::ParseLanguage(options_.lang));
    if (options_.offline) engine().Service<engine::Reachability>().Force(false);
    // The outside services start from their settings, then the command line's choices.
    Game::Logics::SDK::PlatformSettings::Reset();
    if (options_.testAds)
        Game::Logics::SDK::ParseTestAdMode(
            *options_.testAds, &Game::Logics::SDK::PlatformSettings::Instance().testAdMode);
    Game::Logics::Guide::GuideManager::SetNoGuide(options_.noGuide);
    ZRKit::NetworkTime::Reset();
    ZRKit::NetworkTime::UseServer(options_.timeServer.value_or(""));
    Game::Logics::Boot::RegisterScenes(engine());
    engine().scenes().LoadScene(Game::Logics::Boot::SplashSceneName);
}

Session::~Session() {
    windowScreen_.reset();
    runner_.reset();
    driver_.reset();
    engine::log::SetFile({});
}

void Session::OpenWindow(engine::RunnerOptions machine) {
    runner_ = std::make_unique<engine::Runner>(std::move(machine));
    windowScreen_ = std::make_unique<engine::testkit::Screen>(runner_->engine(), [this] {
        if (runner_->Frame()) ++frames_;
    });
    try {
        engine().Service<engine::Display>().SetRenderer(std::make_unique<engine::WindowRenderer>());
    } catch (const std::exception& e) {
        throw WindowError(std::string(e.what()) +
                          " (run with --headless to play without a window)");
    }
}

void Session::Frame() {
    if (!driver_) {
        if (runner_->Frame()) ++frames_;  // minimised, a turn runs no frame
        return;
    }
    driver_->Step();
    ++frames_;
}

bool Session::finished() const {
    const engine::Engine& running = runner_ ? runner_->engine() : driver_->engine();
    return quit_ || running.quitRequested() || (options_.frames && frames_ >= *options_.frames);
}

void Session::Wait(double seconds) {
    if (driver_) {
        auto n = static_cast<std::int64_t>(std::ceil(seconds / options_.dt - 1e-6));
        for (std::int64_t i = 0; i < n && !finished(); ++i)
            Frame();
        return;
    }
    engine::Clock& clock = engine().clock();
    const double end = clock.Monotonic() + seconds - 1e-6;
    while (clock.Monotonic() < end && !finished())
        Frame();
}

void Session::Tap(float x, float y) {
    screen().Tap(x, y);
    if (driver_) frames_ += 2;
}

void Session::Drag(float x1, float y1, float x2, float y2) {
    constexpr int steps = 10;
    screen().Drag(x1, y1, x2, y2, steps);
    if (driver_) frames_ += steps + 2;
}

void Session::Back() {
    engine().Service<engine::Input>().PushEscape();
    Frame();
}

void Session::TapObject(const std::string& path) {
    auto result = screen().TapObject(path);
    if (!result) throw std::runtime_error(result.error);
    if (driver_) frames_ += 2;
}

std::filesystem::path Session::Screenshot(const std::string& fileName) {
    std::filesystem::path path = screenshotDir_ / fileName;
    screen().Screenshot(path);
    engine::log::Info("screenshot: " + path.string());
    // In a window, also what the window shows now, at its size, letterbox bars included.
    engine::Renderer* window = engine().Service<engine::Display>().renderer();
    if (window && window->drawsEveryFrame() &&
        engine().Service<engine::Display>().framesDrawn() > 0) {
        std::filesystem::path shown = path;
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
    if (runner_) {
        runner_->Background(seconds);
        ++frames_;
        return;
    }
    driver_->Background(seconds);
    ++frames_;
}

void Session::PrintState() {
    out_ << engine().Service<engine::StateReport>().Line() << std::endl;
}

void Session::Finish() {
    try {
        if (!engine().quitRequested()) engine().Quit();
        if (Game::Logics::Database::DB::IsDirty) Game::Logics::Database::DB::SaveAll();
    } catch (const std::exception& e) {
        engine::log::Exception(e);
    }
}

void Session::Run(const std::vector<ScriptLine>& script, const ScriptCommands& commands) {
    struct EndOfRun {
        Session& s;
        ~EndOfRun() { s.Finish(); }
    } end{*this};
    if (options_.script) {
        for (const ScriptLine& line : script) {
            if (finished()) break;
            try {
                commands.Find(line.name)->run(*this, line);
            } catch (const engine::ContentError&) {
                throw;
            } catch (const std::exception& e) {
                throw ScriptError(options_.script->string() + ":" + std::to_string(line.number) +
                                  ": " + line.name + ": " + e.what());
            }
        }
        return;
    }
    while (!finished())
        Frame();
}

}  // namespace App
