// The bot following the tutorial (--guide follow): while a section runs it does what the
// tutorial shows, as a new player would: "next" on the cat's speech, a tap on the hole of the
// mask, and on the board the drag or the tap the finger draws.
#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "guide/GuideFinger.h"
#include "guide/GuideManager.h"
#include "tools/balance/Bot.h"

namespace balance {
namespace {

using Game::Logics::Guide::GuideFinger;
using Game::Logics::Guide::GuideManager;

constexpr const char* Speech = "Popup Root/GuideCharacterDialogue/Box";
constexpr const char* Hole = "Popup Root/GuideMask/ClickArea";
// Seconds the bot waits for the tutorial to show something before it plays on by itself.
constexpr double PatienceSeconds = 20;

engine::Vec2 Centre(const engine::GameObject& o) {
    return engine::Engine::Current().Service<engine::UiSystem>().CanvasRectOf(o).center();
}

// The tutorial's finger on screen, or null.
GuideFinger* ShownFinger() {
    auto* finger = engine::FindObjectOfType<GuideFinger>();
    return finger && finger->gameObject().activeInHierarchy() ? finger : nullptr;
}

}  // namespace

bool Bot::FollowGuide() {
    if (!_options.followGuide || !GuideManager::StrongMachineRunning()) {
        _guideIdle = 0;
        return false;
    }
    if (_guideIdle >= PatienceSeconds) return false;  // it shows nothing: play on
    const Snapshot before = Take();
    bool acted = false;
    if (_game.Shows(Speech)) {
        acted = Act(Speech);
    } else if (_game.Shows(Hole)) {
        acted = Act(Hole);
    } else if (GuideFinger* finger = ShownFinger()) {
        engine::GameObject* from = finger->DragFrom();
        engine::GameObject* to = finger->DragTo();
        engine::GameObject* target = finger->Target();
        if (finger->Playing() == GuideFinger::Anim::Drag && from && to) {
            const engine::Vec2 a = Centre(*from), b = Centre(*to);
            _game.DragPoints(a.x, a.y, b.x, b.y);
            ++_current.taps;
            acted = true;
        } else if (target) {
            const engine::Vec2 p = Centre(*target);
            _game.TapPoint(p.x, p.y);
            ++_current.taps;
            acted = true;
        }
    }
    _game.Wait(acted ? 1.0 : 0.5);
    Charge(before, false);
    _guideIdle = acted ? 0 : _guideIdle + 0.5;
    if (acted) ++_run.guideSteps;
    return true;
}

}  // namespace balance
