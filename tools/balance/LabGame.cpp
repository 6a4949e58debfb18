/*
 * Plays one real game session headless: the constructor empties the save folder and opens an
 * App::Session, and Boot steps frames until the board exists and has loaded its record. After that
 * the finger methods turn cells, canvas points or object paths into session input, so Boot has to
 * succeed before the cell methods are used. Game time moves by stepping frames, either fine ones
 * through the session or longer ones straight on the engine, and frames() adds both counts. End
 * closes the run; Reopen ends it, carries the frame count over and boots a new session on the same
 * folder.
 */
#include "tools/balance/LabGame.h"

#include <cmath>

#include "app/BoardScriptCommands.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/net/Reachability.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/GameBoard.h"
#include "global/Context.h"
#include "hall/HallCtl.h"

namespace balance {
namespace {

using Game::Logics::Gameplay::GameBoard;

App::Options SessionOptions(const LabGameOptions& o) {
    App::Options s;
    s.headless = true;
    s.saveDir = o.saveDir;
    s.seed = o.seed;
    s.clock = o.clock;
    s.dt = LabGame::ActFrameSeconds;
    s.noGuide = !o.followGuide;
    s.testAds = o.testAds;
    s.lang = "en";
    s.langGiven = true;
    // The session runs no script file: Run with no lines only ends the run (see End).
    s.script = "balance-lab";
    return s;
}

}  // namespace

LabGame::LabGame(const LabGameOptions& options) : _options(options), _saveDir(options.saveDir) {
    engine::log::SetStderr(false);
    // Emptied here and not in Open, because Open also serves Reopen, which needs the save that End
    // has just written.
    std::filesystem::remove_all(_saveDir);
    Open(options.clock);
}

void LabGame::Open(double clock) {
    LabGameOptions o = _options;
    o.clock = clock;
    _session = std::make_unique<App::Session>(SessionOptions(o), _stateOut);
    // The desktop's answer would depend on the machine; the lab's network is always up, so
    // diamond payments behave the same on every machine.
    _session->engine().Service<engine::Reachability>().Force(true);
    _ended = false;
}

bool LabGame::Reopen(double clock, std::string& why) {
    End();
    // The count is taken before reset() destroys the session; _coarseFrames is folded in and
    // zeroed so that frames() does not add those frames twice.
    _closedFrames += _session->frames() + _coarseFrames;
    _coarseFrames = 0;
    _session.reset();
    Open(clock);
    return Boot(why);
}

LabGame::~LabGame() {
    End();
}

bool LabGame::Boot(std::string& why) {
    // The bound is in frames: 20 * 60 steps of 1/60 s make 20 s of game time, and the loop stops
    // early once the board appears.
    for (int i = 0; i < 20 * 60 && !board(); ++i)
        _session->Frame();
    GameBoard* b = board();
    if (!b) {
        why = "the main scene showed no board within 20 s of start-up";
        return false;
    }
    for (int i = 0; i < 5 * 60 && !b->loaded(); ++i)
        _session->Frame();
    if (!b->loaded()) {
        why = "the board did not load its record within 5 s";
        return false;
    }
    Wait(2);
    return true;
}

GameBoard* LabGame::board() const {
    return engine::FindObjectOfType<GameBoard>();
}

bool LabGame::BoardShown() const {
    auto* hall = Game::Logics::Global::Context::hallCtl().Get();
    return hall && hall->IsBoardShown();
}

bool LabGame::ViewSwitching() const {
    auto* hall =
        dynamic_cast<Game::Logics::Hall::HallCtl*>(Game::Logics::Global::Context::hallCtl().Get());
    return hall && hall->switching();
}

void LabGame::TapCell(int col, int row) {
    // Looking comes first because it steps frames; the cell's canvas point is read afterwards, so
    // it fits the board as it stands at the tap.
    Look(false);
    engine::Vec2 p = board()->CellCanvasPoint(col, row);
    _session->Tap(p.x, p.y);
}

void LabGame::DragCell(int fromCol, int fromRow, int toCol, int toRow) {
    Look(true);
    GameBoard& b = *board();
    engine::Vec2 a = b.CellCanvasPoint(fromCol, fromRow);
    engine::Vec2 c = b.CellCanvasPoint(toCol, toRow);
    _session->Drag(a.x, a.y, c.x, c.y);
}

void LabGame::TapPoint(float x, float y) {
    Look(false);
    _session->Tap(x, y);
}

void LabGame::DragPoints(float x1, float y1, float x2, float y2) {
    Look(true);
    _session->Drag(x1, y1, x2, y2);
}

void LabGame::DragCellToBag(int col, int row) {
    GameBoard& b = *board();
    auto* strip = Game::Logics::Global::Context::Of<Game::Logics::Gameplay::InventoryStrip>().Get();
    if (!strip) return;
    Look(true);
    engine::Vec2 a = b.CellCanvasPoint(col, row);
    engine::Vec2 c =
        _session->engine().Service<engine::UiSystem>().CanvasRectOf(strip->gameObject()).center();
    _session->Drag(a.x, a.y, c.x, c.y);
}

bool LabGame::TapObject(const std::string& path, std::string& why) {
    Look(false);
    try {
        _session->TapObject(path);
        return true;
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
}

engine::GameObject* LabGame::Find(const std::string& path) {
    for (engine::Scene* scene : _session->engine().scenes().loadedScenes())
        if (engine::GameObject* o = scene->Find(path)) return o;
    return nullptr;
}

std::vector<engine::GameObject*> LabGame::Roots() {
    std::vector<engine::GameObject*> roots;
    for (engine::Scene* scene : _session->engine().scenes().loadedScenes())
        for (const auto& root : scene->roots())
            roots.push_back(root.get());
    return roots;
}

bool LabGame::Shows(const std::string& path) {
    engine::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
}

void LabGame::Back() {
    _session->Back();
}

void LabGame::Wait(double seconds) {
    _session->Wait(seconds);
}

// For 2.5 s this steps two 1-second frames and then waits the remaining 0.5 s through the session.
void LabGame::WaitCoarse(double seconds) {
    // Whole coarse frames, the rest in fine ones so that the clock lands where it was asked.
    const auto whole = static_cast<std::int64_t>(std::floor(seconds / WaitFrameSeconds));
    for (std::int64_t i = 0; i < whole; ++i)
        Frame(WaitFrameSeconds);
    const double rest = seconds - static_cast<double>(whole) * WaitFrameSeconds;
    if (rest > 1e-6) Wait(rest);
}

void LabGame::Look(bool drag) {
    // At the default 1.5 s a tap is preceded by six frames of 0.25 s; a drag looks for 2.25 s,
    // which is nine. A pace of 0 steps nothing.
    double left = _options.lookSeconds * (drag ? LabGameOptions::DragLookFactor : 1.0);
    for (; left >= LookFrameSeconds; left -= LookFrameSeconds)
        Frame(LookFrameSeconds);
    if (left > 1e-6) Wait(left);
}

// Steps the engine directly with a frame length of the caller's choice, and counts the frame here
// for frames() to add to the session's own count.
void LabGame::Frame(float seconds) {
    _session->engine().Frame(seconds);
    ++_coarseFrames;
}

double LabGame::Clock() {
    return engine::ClockSeconds(_session->engine().clock().Now());
}

std::int64_t LabGame::Day() {
    const engine::Clock& clock = _session->engine().clock();
    const std::int64_t now = engine::ClockSeconds(clock.Now());
    const std::int64_t local = now + clock.UtcOffsetAt(now);
    // Integer division truncates toward zero, so a time before 1970 is shifted first to round
    // down: local = -1 gives -86400 / 86400 = day -1, not day 0.
    return local >= 0 ? local / 86400 : (local - 86399) / 86400;
}

std::int64_t LabGame::frames() const {
    return _closedFrames + _session->frames() + _coarseFrames;
}

void LabGame::End() {
    // Makes a repeated call do nothing: the destructor calls this again after an explicit End.
    if (_ended || !_session) return;
    _ended = true;
    _session->Run({}, App::ScriptCommands::Default(ActFrameSeconds));
}

}  // namespace balance
