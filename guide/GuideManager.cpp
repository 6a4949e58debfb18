/*
 * Connects the tutorial to the rest of the game. Awake loads the section scripts into the machine,
 * and Run starts one by name after settling the no-guide choice once. Every frame Update restores
 * the order of the overlays and moves the game's tip away from a low dialogue. The mask and the
 * dialogues are built on demand under one parent and then shared by the commands. Target lookups
 * go through the registry, where the markers put on built items can be found by key.
 */
#include "guide/GuideManager.h"

#include "database/DB.h"
#include "database/guide/GuideDbo.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/save/SaveStore.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/ItemFactory.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "global/GuideTargetRegistry.h"
#include "guide/GuideCharacterDialogue.h"
#include "guide/GuideContext.h"
#include "guide/GuideDialogue.h"
#include "guide/GuideFinger.h"
#include "guide/GuideItemMarker.h"
#include "guide/GuideMask.h"
#include "guide/GuidePlacement.h"
#include "kit/Log.h"
#include "kit/ui/UIManager.h"

namespace Game::Logics::Guide {
namespace {

// The --no-guide choice of one run, kept with its engine.
struct NoGuideChoice {
    explicit NoGuideChoice(engine::Engine&) {}
    bool noGuide = false;
};

}  // namespace

void GuideManager::SetNoGuide(bool noGuide) {
    // The choice is a service of the engine, not a static, so it ends with that engine.
    // ApplyNoGuide reads it at the first Run, and setting it later has no effect on this manager.
    engine::Engine::Current().Service<NoGuideChoice>().noGuide = noGuide;
}

void GuideManager::Awake() {
    ZRKit::Pattern::MonoSingleton<GuideManager>::Awake();
    LoadSections();
}

void GuideManager::Update() {
    KeepOverlaysOnTop();
    KeepTipClearOfDialogue();
}

void GuideManager::KeepTipClearOfDialogue() {
    auto* tip = Global::Context::tip().Get();
    engine::GameObject* anchor = tip ? tip->gameObject().parent() : nullptr;
    if (!anchor) return;
    // Saved once, before the first move below; taking it again later could record the shifted
    // place as the home position.
    if (!_tipHome) _tipHome = anchor->transform.localPosition;
    if (_dialogue && _dialogue->ShownLow()) {
        // Canvas y grows downwards, so subtracting 145 puts the tip above the dialogue's lower
        // position.
        constexpr float AboveLowDialogue = GuideDialogue::LowerY - 145;
        GuidePlacement::PlaceAt(*anchor, {360, AboveLowDialogue});
    } else {
        anchor->transform.localPosition = *_tipHome;
    }
}

// Collects the active overlays in their wanted order, bottom to top, and compares them with the
// tail of the parent's children. Inactive overlays and those under another parent are left alone.
void GuideManager::KeepOverlaysOnTop() {
    engine::GameObject& parent = OverlayParent();
    std::vector<engine::GameObject*> overlays;
    for (engine::GameObject* o : {_mask ? &_mask->gameObject() : nullptr,
                                  _characterDialogue ? &_characterDialogue->gameObject() : nullptr,
                                  _dialogue ? &_dialogue->gameObject() : nullptr})
        if (o && o->activeSelf() && o->parent() == &parent) overlays.push_back(o);
    for (const auto& child : parent.children())
        if (child->activeSelf() && child->GetComponent<GuideFinger>())
            overlays.push_back(child.get());
    if (overlays.empty()) return;
    // The game's short tips (no energy, not for sale, ...) stay readable above the guide's own.
    if (auto* tip = Global::Context::tip().Get())
        if (engine::GameObject* anchor = tip->gameObject().parent();
            anchor && anchor->parent() == &parent)
            overlays.push_back(anchor);
    const auto& children = parent.children();
    if (overlays.size() > children.size()) return;
    // With children [mask, popup, dialogue] and overlays [mask, dialogue], first is 1; the popup
    // at index 1 is not the mask, so a reorder follows. The size check above keeps this unsigned
    // subtraction from wrapping.
    std::size_t first = children.size() - overlays.size();
    bool inOrder = true;
    for (std::size_t i = 0; i < overlays.size(); ++i)
        inOrder = inOrder && children[first + i].get() == overlays[i];
    if (inOrder) return;
    // Moving each to the end in turn leaves them last in list order: the example becomes [popup,
    // dialogue, mask], then [popup, mask, dialogue]. The list holds its own pointers, so changing
    // the children does not disturb the loop.
    for (engine::GameObject* o : overlays)
        o->SetAsLastSibling();
}

void GuideManager::OnItemBuilt(Gameplay::GameBlockUpgradeableItem& item) {
    // An item reported twice keeps its one marker.
    if (!item.gameObject().GetComponent<GuideItemMarker>())
        item.gameObject().AddComponent<GuideItemMarker>();
}

void GuideManager::SetStrongMachineRunning(bool running) {
    // The machine calls this without knowing its manager, so it is found through the context.
    // Without an engine, or when the context's guide is not a GuideManager, the call does nothing.
    if (!engine::Engine::HasCurrent()) return;
    if (auto* manager = dynamic_cast<GuideManager*>(Global::Context::guide().Get()))
        manager->_strongRunning = running;
}

void GuideManager::OnDestroy() {
    ZRKit::Pattern::MonoSingleton<GuideManager>::OnDestroy();
    _strongRunning = false;
}

bool GuideManager::Run(const std::string& name) {
    // Waiting for the first Run lets the no-guide choice also cover sections added after Awake. It
    // must come before the start, since it decides which sections count as completed.
    if (!_noGuideChecked) ApplyNoGuide();
    // This asks the machine itself, not _strongRunning, so setting that flag from outside does not
    // block a start.
    if (_strong.IsRunning()) return false;
    return _strong.Run(name, *this);
}

void GuideManager::ApplyNoGuide() {
    _noGuideChecked = true;
    const NoGuideChoice* choice = engine::Engine::Current().FindService<NoGuideChoice>();
    if (!choice || !choice->noGuide) return;
    // A stored record means the tutorial has begun (or was skipped before): keep it.
    if (Database::DB::Settings().Has(GuideDbo::Key)) {
        ZRKit::Log::Info("--no-guide: the tutorial has begun in this save; its record stays");
        return;
    }
    GuideDbo& guide = Database::DB::guideDbo();
    for (auto& section : _strong.guideSections) {
        // Caught per section, so one whose id cannot be read is logged and the others are still
        // marked.
        try {
            int id = section->GetId();
            // The check also keeps ids unique: two sections sharing an id add it once.
            if (!guide.IsCompleted(id)) guide.guideIds.push_back(id);
        } catch (const engine::ContentError& e) {
            ZRKit::Log::Error(std::string("引导配置错误: ") + e.what());
        }
    }
    // The scripted spawns belong to the tutorial; without it the spawners follow their rules.
    guide.guideSpawns.clear();
    guide.Save();
    ZRKit::Log::Info("--no-guide: every tutorial section is finished");
}

bool GuideManager::NeedsItem(const std::string& itemId, int level) {
    for (auto& section : _strong.guideSections) {
        try {
            // Only sections that can still start count, so an item stops being needed once no such
            // section points at it. Both id and level must match: a section pointing at level 2
            // does not protect the same item at level 1.
            if (!section->CanActivation()) continue;
            for (const GuidePointedItem& item : section->PointedItems())
                if (item.itemId == itemId && item.level == level) return true;
        } catch (const engine::ContentError&) {
            // A broken section never starts, so it needs nothing (its fault is logged at Run).
        }
    }
    return false;
}

void GuideManager::AddSection(const std::string& name, const std::string& text,
                              const std::string& file) {
    _strong.guideSections.push_back(std::make_unique<GuideSection>(name, text, file));
}

void GuideManager::LoadSections() {
    // Clearing destroys the old sections while the machine's routine holds a plain pointer to the
    // one it plays, so sections may be replaced only while none is running.
    _strong.guideSections.clear();
    // The list's order becomes the order in which Run and NeedsItem search the sections.
    for (const char* name : GuideContext::Sections) {
        std::string address = std::string(SectionFolder) + name;
        if (!engine::Assets::Exists(address)) continue;
        try {
            AddSection(name, engine::Assets::LoadText(address),
                       engine::Assets::DisplayName(address));
        } catch (const engine::ContentError& e) {
            ZRKit::Log::Error(std::string("引导配置错误: ") + e.what());
        }
    }
}

engine::GameObject& GuideManager::OverlayParent() {
    engine::GameObject* parent = ZRKit::UI::UIManager::uiPopupRoot().Get();
    return parent ? *parent : gameObject();
}

GuideMask& GuideManager::MaskOverlay() {
    // The ref is filled at the first call, so later commands change the same mask rather than
    // stacking a second one.
    if (!_mask) _mask = engine::Ref<GuideMask>(GuideMask::Create(OverlayParent()));
    return *_mask;
}

GuideDialogue& GuideManager::DialogueOverlay() {
    if (!_dialogue) _dialogue = engine::Ref<GuideDialogue>(GuideDialogue::Create(OverlayParent()));
    return *_dialogue;
}

GuideCharacterDialogue& GuideManager::CharacterDialogueOverlay() {
    if (!_characterDialogue)
        _characterDialogue =
            engine::Ref<GuideCharacterDialogue>(GuideCharacterDialogue::Create(OverlayParent()));
    return *_characterDialogue;
}

Global::GuideMarker* GuideManager::FindTargetMarker(const std::string& targetId) {
    if (Global::GuideMarker* marker = Global::GuideTargetRegistry::Current().Find(targetId))
        return marker;
    ZRKit::Log::Warning("没有找到对应的引导对象！ " + targetId);
    return nullptr;
}

std::vector<Global::GuideMarker*> GuideManager::Markers() const {
    return Global::GuideTargetRegistry::Current().Markers();
}

std::vector<Global::GuideMarker*> GuideManager::FindTargetMarkers(const std::string& targetId) {
    std::vector<Global::GuideMarker*> found;
    // The board test leaves out markers with the same key elsewhere, such as an item shown in a
    // popup.
    for (Global::GuideMarker* marker : Markers())
        if (marker->GetKey() == targetId &&
            marker->gameObject().GetComponentInParent<Gameplay::GameBoard>())
            found.push_back(marker);
    return found;
}

}  // namespace Game::Logics::Guide
