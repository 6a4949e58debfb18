/*
 * Switches the main screen between map and board, and opens the popups behind the hall's buttons.
 * Both views stay in the scene and are hidden by a scale of 0, so the board panel's scale is
 * itself the record of which view is up. A switch runs through Cover, SetView, a pause and
 * Uncover, with _switching set throughout. Back on the map, the tutorial is checked before the
 * sign-in popup, because a running section holds that popup back.
 */
#include "hall/HallCtl.h"

#include "database/DB.h"
#include "database/activity/GameActivityDbo.h"
#include "engine/Engine.h"
#include "engine/StateReport.h"
#include "engine/input/Input.h"
#include "gameplay/bag/GameInventory.h"
#include "gameplay/board/BoardGuide.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/GameCharacterBubble.h"
#include "gameplay/map/GameQuestTodoList.h"
#include "global/AudioManager.h"
#include "global/Context.h"
#include "hall/HallCatManual.h"
#include "hall/HallSettings.h"
#include "hall/HallSignIn.h"
#include "kit/Log.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Hall {
namespace {

using ZRKit::GameEvent;

// A scale of 0 hides the panel while leaving the object active, unlike SetShown. A panel that is
// not there is ignored.
void SetScale(const engine::Ref<engine::GameObject>& panel, float scale) {
    if (engine::GameObject* o = panel.Get()) o->transform.localScale = {scale, scale, 1};
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetGameAudio(bool on) {
    if (auto* audio = Global::AudioManager::Instance()) audio->playGameAudio = on;
}

}  // namespace

void HallCtl::Awake() {
    // Registered before the UI manager's listener, so that Esc closes an open popup first.
    _escapeListener = engine::Engine::Current().Service<engine::Input>().AddEscapeListener(
        [self = engine::Ref<HallCtl>(this)] { return self && self->OnEscape(); });
    // This callback captures a plain this, so OnDestroy has to remove it; the Esc listener above
    // holds a Ref instead.
    _reportId = engine::Engine::Current().Service<engine::StateReport>().Add(
        "view", [this] { return engine::Json(IsBoardShown() ? "board" : "map"); });
}

void HallCtl::OnDestroy() {
    // FindService with a test, where Awake uses Service, allows for a service that no longer
    // exists when the hall is destroyed.
    auto& engine = engine::Engine::Current();
    if (auto* input = engine.FindService<engine::Input>())
        input->RemoveEscapeListener(_escapeListener);
    if (auto* report = engine.FindService<engine::StateReport>()) report->Remove(_reportId);
    HallViews::OnDestroy();
}

void HallCtl::Init() {
    if (HallStatusBar* bar = statusBar.Get()) bar->Init();

    // The order matters: CheckGuide may start a section, and ShowPopupUI does nothing while one is
    // running.
    CheckGuide();
    ShowPopupUI();
    CheckSignInTip();

    ListenEvent(GameEvent::HallShowUI, [this](const std::any&) { SetScale(_basicUi, 1); });
    ListenEvent(GameEvent::HallHideUI, [this](const std::any&) { SetScale(_basicUi, 0); });
    ListenEvent(GameEvent::HallCheckNextGuide, [this](const std::any&) {
        CheckGuide();
        // The tutorial's last section over on the hall: the day's sign-in it held back opens.
        if (!IsBoardShown()) ShowPopupUI();
    });
    ListenEvent(
        GameEvent::SystemDayChanged, [this](const std::any&) { CheckSignInTip(); }, 1);
    ListenEvent(GameEvent::HallCheckSignInTip, [this](const std::any&) { CheckSignInTip(); });
}

// The exact comparison with 0 works because SetView writes just 0 or 1. A missing board counts as
// the map being shown.
bool HallCtl::IsBoardShown() const {
    const engine::GameObject* board = _boardPanel.Get();
    return board && board->transform.localScale.x != 0;
}

void HallCtl::SetView(bool board) {
    SetScale(_boardPanel, board ? 1.0f : 0.0f);
    SetScale(_hallButtonsPanel, board ? 0.0f : 1.0f);
    SetScale(_mapView, board ? 0.0f : 1.0f);
    // The cats' bubbles behind the board rest until the map shows again.
    if (engine::GameObject* map = _mapView.Get())
        Gameplay::GameCharacterBubble::SetMapShown(*map, !board);
    SetScale(_gameButtonsPanel, board ? 1.0f : 0.0f);
}

// Leaves _switching set; only Uncover clears it, so whatever runs as covered has to lead to an
// Uncover, or Esc stays swallowed. Without a transition object, covered runs at once, inside this
// call.
void HallCtl::Cover(std::function<void()> covered) {
    _switching = true;
    Global::CommonTranslation* t = translation.Get();
    if (!t) {
        covered();
        return;
    }
    // A hall destroyed while covered (its scene went away) is not called back.
    t->Show([self = engine::Ref<HallCtl>(this), covered = std::move(covered)] {
        if (self) covered();
    });
}

void HallCtl::Uncover() {
    // The flag falls only when the transition reports that it has finished hiding, so Esc is still
    // held back while the cover lifts.
    auto over = [self = engine::Ref<HallCtl>(this)] {
        if (self) self->_switching = false;
    };
    if (Global::CommonTranslation* t = translation.Get())
        t->Hide(over);
    else
        over();
}

Gameplay::GameBoard* HallCtl::Board() const {
    engine::GameObject* panel = _boardPanel.Get();
    return panel ? panel->GetComponent<Gameplay::GameBoard>() : nullptr;
}

void HallCtl::ShowHall(std::function<void()> onCompleted) {
    SetShown(guideBlockTip, false);
    Gameplay::BoardGuide::Emit("Finger_Hide");
    Gameplay::BoardGuide::Emit("Dialogue_Hide");
    SetGameAudio(false);
    // Already on the map: the caller is answered at once, with no cover and no check of tutorial
    // or sign-in. The tip, the guide's finger and dialogue and the game audio have been dealt with
    // above in either case.
    if (!IsBoardShown()) {
        if (onCompleted) onCompleted();
        return;
    }
    if (Gameplay::GameBoard* board = Board()) board->Hide();
    // The lambda is mutable because it moves done on into the inner one, which it can do only
    // once.
    Cover([this, done = std::move(onCompleted)]() mutable {
        SetView(false);
        Wait(SwitchPause, [this, done = std::move(done)] {
            // The caller's callback runs while the screen is still covered, so changes it makes to
            // the hall are in place before the cover lifts.
            if (done) done();
            Uncover();
            CheckGuide();
            ShowPopupUI();
        });
    });
}

void HallCtl::ShowClearAllTip() {
    if (HallClearAllTip* tip = HallClearAllTip::Find()) tip->Show();
}

// The view is switched under the cover before the board's own Show, so the board is at full scale
// when Show runs. The tip about blocked merging is decided after the pause, from the state at that
// moment; ShowHall takes it away again.
void HallCtl::OnShowBoard() {
    Cover([this] {
        SetGameAudio(true);
        SetView(true);
        if (Gameplay::GameBoard* board = Board()) board->Show();
        Wait(SwitchPause, [this] {
            Gameplay::BoardGuide::Emit("Finger_Reset");
            if (auto* context = Gameplay::GameContext::Instance())
                SetShown(guideBlockTip, context->noAllowMerge);
            Uncover();
        });
    });
}

// True means the key press is used up. On the map it is left to the other listeners.
bool HallCtl::OnEscape() {
    if (_switching) return true;  // the switch under way finishes first
    if (!IsBoardShown()) return false;
    OnBack();
    return true;
}

// Tries the sections in the order of GuideSections and stops at the first that starts. While a
// section runs it returns early and leaves the buttons as they are; a later call that finds
// nothing to start brings them back.
void HallCtl::CheckGuide() {
    if (Global::Context::tutorial().IsSectionRunning()) return;
    bool started = false;
    for (const char* section : GuideSections)
        if (Global::Context::tutorial().StartSection(section)) {
            started = true;
            break;
        }
    // The tutorial does not offer the bag's bar and the shop until it is over.
    SetShown(_inventoryItemBar, !started);
    SetShown(_btnShop, !started);
    SetShown(_btnShopShadow, !started);  // its soft shadow is a sibling
}

void HallCtl::ShowPopupUI() {
    if (Global::Context::tutorial().IsSectionRunning()) return;
    // Today's sign-in is already used, so there is nothing to offer.
    if (Database::DB::activityDbo().signIn.isUsed) return;
    HallSignIn* popup = signIn.Get();
    // Once a day: a popup already open (the hall shown again the same day) stays as it is.
    if (popup && !popup->isOpen()) popup->Show();
}

// Called at start, on a change of day and on request, since each of these can change whether the
// sign-in is still open.
void HallCtl::CheckSignInTip() {
    SetShown(_imgSignInTip, !Database::DB::activityDbo().signIn.isUsed);
}

void HallCtl::OnShop() {
    if (Global::ShopViews* shop = Global::Context::shop().Get()) shop->ShowGameShop();
}

void HallCtl::OnTodo() {
    if (auto* todo = Gameplay::GameQuestTodoList::current().Get()) todo->Show();
}

// A missing bag or cat manual is logged, while the other buttons here pass over a missing popup in
// silence.
void HallCtl::OnInventory() {
    if (Gameplay::GameInventory* bag = Gameplay::GameInventory::Find())
        bag->Show();
    else
        ZRKit::Log::Error("HallCtl: the scene has no bag popup");
}

void HallCtl::OnCatManual() {
    if (HallCatManual* manual = HallCatManual::Find())
        manual->Show();
    else
        ZRKit::Log::Error("HallCtl: the scene has no cat manual");
}

// The player's own request: unlike ShowPopupUI, it opens the popup even during a section or after
// the sign-in has been used.
void HallCtl::OnShowSignIn() {
    if (HallSignIn* popup = signIn.Get()) popup->Show();
}

void HallCtl::OnSettings() {
    if (HallSettings* popup = settings.Get()) popup->Show();
}

}  // namespace Game::Logics::Hall
