/*
 * Finds matching items on the board, shows a finger that demonstrates the move, and waits for the
 * player to do it. Exec starts the listener on its first call and searches each frame until the
 * finger can be built. From then on OnEvent drives everything: it hides or restores the finger,
 * runs modifiers, or ends the lesson by setting the status that the next Exec returns. When an
 * item disappears, Reset clears the references, which sends Exec back to searching.
 */
#include "guide/GuideCommandItemFinger.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameBoardBlock.h"
#include "gameplay/board/GameContext.h"
#include "global/Context.h"
#include "guide/GuideCommandModifier.h"
#include "guide/GuideContext.h"
#include "guide/GuideDialogue.h"
#include "guide/GuideFinger.h"
#include "guide/GuideJson.h"
#include "guide/GuideManager.h"

namespace Game::Logics::Guide {

GuideCommandItemFinger::~GuideCommandItemFinger() {
    StopListening();
    // The finger is an object of its own in the overlay, so a command dropped halfway has to
    // remove it too.
    if (GuideFinger* finger = _finger.Get()) finger->Destroy();
}

GuideCommandStatus GuideCommandItemFinger::Exec() {
    // Listening starts with the first Exec and not in Init, so events from before this step's turn
    // are not seen.
    if (!_isInit) {
        _isInit = true;
        _listening = true;
        GuideContext::ListenEvent(this, [this](const std::string& name) { OnEvent(name); });
    }
    // Looked for once a frame until both items are on the board.
    if (_status == GuideCommandStatus::Running && !_finger && Search()) BuildFinger();
    return _status;
}

bool GuideCommandItemFinger::Search() {
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    struct Found {
        GuideItemMarker* marker;
        int x, y;
    };
    std::vector<Found> items;
    // Other kinds of marker may carry the same key. The cast drops them, as only item markers have
    // a level and a lock.
    for (Global::GuideMarker* m : GuideManager::Instance()->FindTargetMarkers(_itemId)) {
        auto* marker = dynamic_cast<GuideItemMarker*>(m);
        // Only items standing in a cell: not one flying in, in the bag strip or in the queue.
        if (!marker || !marker->gameObject().activeInHierarchy() ||
            !marker->gameObject().parent() ||
            !marker->gameObject().parent()->GetComponent<Gameplay::GameBoardBlock>())
            continue;
        // Centres are cut to whole units, so differences smaller than a unit need not split a
        // column when sorting.
        engine::Vec2 at = ui.CanvasRectOf(marker->gameObject()).center();
        // The canvas grows downwards: "top to bottom" is ascending canvas y.
        items.push_back({marker, static_cast<int>(at.x), static_cast<int>(at.y)});
    }
    // Columns go left to right, and each column top to bottom: (100,300), (100,200), (50,400)
    // becomes (50,400), (100,200), (100,300). The choice of items therefore follows their places
    // and not the order of the markers.
    std::stable_sort(items.begin(), items.end(), [](const Found& a, const Found& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    for (const Found& f : items) {
        GuideItemMarker* item = f.marker;
        if (item->Level() != _itemLevel) continue;
        // The item to be dragged must be unlocked. Both references survive between calls, so a
        // lone match is kept and a later call only seeks its partner. A locked match that sorts
        // before the first unlocked one becomes `_to` and ends this pass: with locked A before
        // unlocked B, the first call takes A and returns false, the next takes B and returns true.
        if (!_from && !item->IsLock()) {
            _from = engine::Ref<GuideItemMarker>(*item);
            if (_isSingle) break;
        } else if (item != _from.Get() && !_to && (!_isToItemMustBeLock || item->IsLock())) {
            _to = engine::Ref<GuideItemMarker>(*item);
            break;
        }
    }
    return _from && (_isSingle || _to);
}

void GuideCommandItemFinger::BuildFinger() {
    GuideManager& manager = *GuideManager::Instance();
    ShowDialogue();
    GuideFinger& finger = GuideFinger::Create(manager.OverlayParent());
    _finger = engine::Ref<GuideFinger>(finger);
    finger.ShowStyle(_style - 1);
    finger.SetDisplayActive(true);
    PlayAnimation();
}

void GuideCommandItemFinger::PlayAnimation() {
    GuideFinger* finger = _finger.Get();
    GuideItemMarker* from = _from.Get();
    if (!finger || !from) return;
    // A drag needs both ends. In single mode there may be no second item, and the finger then just
    // stands at the first.
    if (_animName == "Drag") {
        if (GuideItemMarker* to = _to.Get())
            finger->PlayDrag(from->gameObject(), to->gameObject());
        else
            finger->SetTarget(&from->gameObject());
    } else {
        finger->SetTarget(&from->gameObject());
        if (_animName == "Poke") finger->PlayPoke();
        if (_animName == "Tap") finger->PlayTap();
    }
    finger->Update();  // in place before it is first drawn
}

void GuideCommandItemFinger::ShowDialogue() {
    GuideItemMarker* from = _from.Get();
    if (_showDialogue)
        GuideManager::Instance()->DialogueOverlay().Show(_dialogueContent, _showDialogueMask,
                                                         from ? &from->gameObject() : nullptr);
}

bool GuideCommandItemFinger::HeldIsFrom() const {
    Gameplay::GameBoard* board = Global::Context::Of<Gameplay::GameBoard>().Get();
    Gameplay::GameBoardBlock* held = board ? board->heldBlock() : nullptr;
    GuideItemMarker* from = _from.Get();
    // Marker and board item are different components, so they are compared by the game object they
    // sit on.
    return held && from && held->item() && &held->item()->gameObject() == &from->gameObject();
}

bool GuideCommandItemFinger::Teaches(const std::string& name) const {
    if (name == GuideContext::MergeItem) {
        // The merge it shows makes the next level of its items (whichever two the player took).
        Gameplay::GameBoard* board = Global::Context::Of<Gameplay::GameBoard>().Get();
        if (!board) return false;
        const Gameplay::GameBoard::MergeResult& made = board->lastMerge();
        // With `_itemLevel` 1, only a merge that made level 2 of the same chain counts.
        return made.chain && made.chain->id == _itemId && made.level == _itemLevel + 1;
    }
    // An item landing counts only when the item the finger points at spawned it (not another
    // spawner, nor an item from the queue or the bag).
    if (name == GuideContext::SpawnItem) return _spawnedByFrom;
    return true;
}

void GuideCommandItemFinger::Reset() {
    GuideFinger* finger = _finger.Get();
    // Without a finger there is nothing to restore, as Exec is still searching.
    if (!finger) return;
    if (!_from || (!_isSingle && !_to)) {
        // One of its items is gone (sold, merged away): look for a pair again.
        finger->Destroy();
        // The status is still Running, so an empty `_finger` makes the next Exec search again.
        // Both items are cleared so that the new pair is chosen from the board as it is then.
        _finger = nullptr;
        _from = _to = nullptr;
        return;
    }
    // The finger may have been switched off by FingerHide. The animation is started afresh because
    // the items may have moved since.
    finger->gameObject().SetActive(true);
    ShowDialogue();
    PlayAnimation();
}

void GuideCommandItemFinger::OnEvent(const std::string& name) {
    GuideFinger* finger = _finger.Get();
    // Which spawner a spawn starts from is noted whether or not the lesson lists the start.
    if (finger && name == GuideContext::SpawnStart) _spawnedByFrom = HeldIsFrom();
    // Events before the finger is shown are ignored, so an early merge cannot end a lesson the
    // player has not seen.
    if (!finger || std::find(_eventNames.begin(), _eventNames.end(), name) == _eventNames.end())
        return;
    if (name == GuideContext::FingerHide) {
        finger->gameObject().SetActive(false);
    } else if (name == GuideContext::FingerReset) {
        Reset();
    } else if (name == GuideContext::DialogueHide) {
        GuideManager::Instance()->DialogueOverlay().Hide();
    } else if (name == GuideContext::SpawnStart) {
        // The modifiers are built anew from their stored JSON at each spawn start, so every spawn
        // during the lesson runs them from a fresh state.
        for (const engine::Json& jd : _modifierJds) {
            GuideCommandModifier modifier;
            modifier.Init(GuideId, Idx, engine::JsonIn(jd, "ItemFinger/Modifiers"));
            modifier.Exec();
        }
    } else if (!Teaches(name)) {
        // Another action than the one it teaches: the lesson stays, its finger comes back.
        if (name == GuideContext::SpawnItem) _spawnedByFrom = false;
        Reset();
    } else {
        // This also stops the listener, so no later event can reach the finished lesson. The
        // Success status keeps Exec from searching for a new pair.
        DestroyFinger();
        _status = GuideCommandStatus::Success;
    }
}

void GuideCommandItemFinger::DestroyFinger() {
    if (GuideFinger* finger = _finger.Get()) finger->Destroy();
    _finger = nullptr;
    StopListening();
}

void GuideCommandItemFinger::StopListening() {
    if (!_listening) return;
    // Clearing the flag lets the destructor call this again after DestroyFinger without a second
    // cancel.
    _listening = false;
    GuideContext::CancelListenEvent(this);
}

IGuideCommander& GuideCommandItemFinger::Init(int guideId, int idx, const engine::JsonIn& jd) {
    _style = GuideJson::Int(jd, "Style", 2);
    // ShowStyle gets the style minus 1, so a value below 1 would become a negative index.
    if (_style < 1 || _style > GuideFinger::StyleCount) jd["Style"].Fail("a style from 1 to 7");
    if (auto names = jd.Optional("EventNames"))
        names->ForEach(
            [&](const engine::JsonIn& n) { _eventNames.push_back(GuideJson::String(n)); });
    _itemId = GuideJson::String(jd, "ItemId", "");
    _itemLevel = GuideJson::Int(jd, "ItemLevel", 1);
    _animName = GuideJson::String(jd, "AnimName", "Drag");
    // An unknown name is refused here because PlayAnimation would otherwise place the finger
    // without any motion.
    if (_animName != "Drag" && _animName != "Poke" && _animName != "Tap")
        jd["AnimName"].Fail("\"Drag\", \"Poke\" or \"Tap\"");
    _isSingle = GuideJson::Bool(jd, "IsSingle", false);
    _isToItemMustBeLock = GuideJson::Bool(jd, "ToItemMustBeLock", false);
    if (auto dialogue = jd.Optional("Dialogue")) {
        _showDialogue = true;
        _dialogueContent = GuideJson::String((*dialogue)["Content"]);
        _showDialogueMask = GuideJson::Bool(*dialogue, "IsShowMask", true);
    }
    if (auto modifiers = jd.Optional("Modifiers"))
        modifiers->ForEach([&](const engine::JsonIn& m) {
            GuideCommandModifier{}.Init(guideId, idx, m);  // a fault shows when the section starts
            // The JSON is kept, not the modifier just built, because OnEvent creates a new one for
            // each spawn.
            _modifierJds.push_back(m.raw());
        });
    return GuideCommandBase::Init(guideId, idx, jd);
}

}  // namespace Game::Logics::Guide
