// The tutorial's manager: owns the strong machine and its sections, finds the guide targets that
// the screens marked (in the game's registry of targets), and hosts the routines of the machine.
// Sections are the JSON text assets Guide/<section name>; a missing one is simply not played, a
// broken one is refused with its file and path when it would start.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "gameplay/board/ItemBuiltListener.h"
#include "global/Context.h"
#include "global/GuideMarker.h"
#include "global/GuideStatus.h"
#include "guide/GuideMachine.h"
#include "kit/pattern/MonoSingleton.h"

namespace Game::Logics::Guide {

class GuideCharacterDialogue;
class GuideDialogue;
class GuideMask;

// It is the tutorial the board and the hall see (GuideStatus) and hears of every leveled item
// built (ItemBuiltListener), through the ports the wiring connects.
class GuideManager : public ZRKit::Pattern::MonoSingleton<GuideManager>,
                     public Global::GuideStatus,
                     public Gameplay::ItemBuiltListener {
  public:
    // The asset folder of the section scripts.
    static constexpr const char* SectionFolder = "Guide/";

    static GuideMachine& StrongMachine() { return Instance()->_strong; }

    // True while the strong machine runs a section (default false); the current engine's.
    static bool StrongMachineRunning() { return Global::Context::tutorial().IsSectionRunning(); }
    // Sets that flag (the machine as a section starts and ends; tests).
    static void SetStrongMachineRunning(bool running);

    // With the flag set (the command line's --no-guide), a game without tutorial progress has
    // every shipped section marked finished before the first section would start. The flag
    // belongs to the current engine's run: a later run (the next test) starts without it.
    static void SetNoGuide(bool noGuide);

    // Starts section `name` unless a section is running; false when none started.
    bool Run(const std::string& name);
    // Adds a section made from `text` (tests and tools; the shipped ones come from the assets).
    void AddSection(const std::string& name, const std::string& text, const std::string& file);
    // Reads the shipped sections from the assets, replacing any known ones.
    void LoadSections();

    // True while a section not yet finished points an ItemFinger at items of this id and
    // level: the board keeps them (the seed bag that a later lesson taps is the only one).
    bool NeedsItem(const std::string& itemId, int level);

    bool IsSectionRunning() const override { return _strongRunning; }
    bool StartSection(const std::string& section) override { return Run(section); }
    bool PointsAtItem(const std::string& itemId, int level) override {
        return NeedsItem(itemId, level);
    }
    // Puts the tutorial's item marker on `item`, so an ItemFinger finds it on the board.
    void OnItemBuilt(Gameplay::GameBlockUpgradeableItem& item) override;

    // The tutorial's mask over the popups, built on first use.
    GuideMask& MaskOverlay();
    // That mask once a Mask command has set it up (GuideCommandMask::Mask()).
    engine::Ref<GuideMask> maskInUse;
    GuideDialogue& DialogueOverlay();
    GuideCharacterDialogue& CharacterDialogueOverlay();

    // Where the overlays live: the popup root, else the manager's own object.
    engine::GameObject& OverlayParent();

    // The first live registered marker with key `targetId`, or null (with a warning).
    Global::GuideMarker* FindTargetMarker(const std::string& targetId);
    // Every live registered marker, in registration order.
    std::vector<Global::GuideMarker*> Markers() const;
    // Every live registered marker under the board with key `targetId`, in registration order.
    std::vector<Global::GuideMarker*> FindTargetMarkers(const std::string& targetId);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Popups opened during a step come last among the popup root's children; the tutorial's
    // overlays go back above them (mask, character dialogue, dialogue, fingers), so the mask
    // still swallows the taps on a popup and only its hole lets one through.
    void KeepOverlaysOnTop();
    // A game tip (no energy, not for sale) pops up where a low guide dialogue sits: while that
    // dialogue shows, the tip sits just above it.
    void KeepTipClearOfDialogue();
    void ApplyNoGuide();

    GuideMachine _strong;
    engine::Ref<GuideMask> _mask;
    engine::Ref<GuideDialogue> _dialogue;
    engine::Ref<GuideCharacterDialogue> _characterDialogue;
    bool _noGuideChecked = false;
    bool _strongRunning = false;
    std::optional<engine::Vec3> _tipHome;  // the tip's own place
};

}  // namespace Game::Logics::Guide
