#include "app/Session.h"

#include <chrono>
#include <cmath>
#include <ostream>
#include <thread>

#include "boot/Scenes.h"
#include "database/DB.h"
#include "engine/Log.h"
#include "engine/StateReport.h"
#include "engine/Time.h"
#include "engine/i18n/Localization.h"

namespace App {

Session::Session(const Options& options, std::ostream& out) : options_(options), out_(out) {
    saveDir_ = ResolveSaveDir(options_);
    std::error_code ec;
    std::filesystem::create_directories(saveDir_, ec);
    if (ec)
        throw UsageError("cannot create the save folder " + saveDir_.string() + ": " +
                         ec.message());
    engine::log::SetFile(saveDir_ / "merge-rooms.log");
    Game::Logics::Database::DB::SetSaveFolder(saveDir_);

    engine::testkit::DriverOptions d;
    d.clockStart =
        options_.clock
            ? *options_.clock
            : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
    d.utcOffset = std::nullopt;  // the machine's zone
    d.dt = options_.dt;
    d.seed = options_.seed ? *options_.seed
                           : static_cast<std::uint64_t>(
                                 std::chrono::steady_clock::now().time_since_epoch().count());
    d.captureLogs = false;
    driver_ = std::make_unique<engine::testkit::Driver>(d);

    auto& report = engine().Service<engine::StateReport>();
    report.Add("frame", [this] { return engine::Json(frames_); });
    report.Add("time", [] { return engine::Json(engine::Time::time()); });
    report.Add("clock",
               [this] { return engine::Json(static_cast<std::int64_t>(engine().clock().Now())); });
    report.Add("scene", [this] {
        auto* s = engine().scenes().activeScene();
        return engine::Json(s ? s->name() : "");
    });

    engine::Localization::Get().SetLanguage(*engine::ParseLanguage(options_.lang));
    Game::Logics::Boot::RegisterScenes(engine());
    engine().scenes().LoadScene(Game::Logics::Boot::SplashSceneName);
}

Session::~Session() {
    driver_.reset();
    engine::log::SetFile({});
}

void Session::Frame() {
    auto start = std::chrono::steady_clock::now();
    driver_->Step();
    ++frames_;
    if (!options_.headless) {
        auto budget = std::chrono::duration<double>(options_.dt);
        std::this_thread::sleep_until(start +
                                      std::chrono::duration_cast<std::chrono::nanoseconds>(budget));
    }
}

bool Session::finished() const {
    return quit_ || driver_->engine().quitRequested() ||
           (options_.frames && frames_ >= *options_.frames);
}

void Session::Wait(double seconds) {
    int n = static_cast<int>(std::ceil(seconds / options_.dt - 1e-6));
    for (int i = 0; i < n && !finished(); ++i)
        Frame();
}

void Session::MoveClock(double seconds) {
    driver_->MoveClock(seconds);
}

void Session::Background(double seconds) {
    engine().SetPaused(true);
    driver_->clock().Elapse(seconds);
    engine().SetPaused(false);
    Frame();
}

void Session::PrintState() {
    out_ << engine().Service<engine::StateReport>().Collect().dump() << std::endl;
}

void Session::Run(const std::vector<ScriptLine>& script, const ScriptCommands& commands) {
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
