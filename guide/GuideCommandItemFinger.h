// The tutorial command that looks on the board for two items of one chain and level and shows
// the finger dragging one onto the other (or poking or tapping one item). It follows the
// player: a drag hides the finger, an item dropped without a merge brings it back, the hall
// hides its dialogue, a spawn runs its "Modifiers"; any other event it lists ends it, a merge or
// a landing item only when it is the one the lesson teaches (else the finger comes back).
#pragma once

#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Ref.h"
#include "guide/GuideCommand.h"
#include "guide/GuideItemMarker.h"

namespace Game::Logics::Guide {

class GuideFinger;

class GuideCommandItemFinger : public GuideCommandBase {
  public:
    ~GuideCommandItemFinger() override;
    GuideCommandType Type() const override { return GuideCommandType::ItemFinger; }
    // Running until one of its ending events arrives after the finger is shown.
    GuideCommandStatus Exec() override;
    IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd) override;
    void DestroyFinger();

    GuideFinger* Finger() const { return _finger.Get(); }

  private:
    // One look over the board's items; true once the finger could be built.
    bool Search();
    void BuildFinger();
    void PlayAnimation();
    void ShowDialogue();
    void OnEvent(const std::string& name);
    // Shows the finger again from its items, or looks for them again when one is gone.
    void Reset();
    // Whether the listed event `name` is the action the lesson teaches: a merge that makes the
    // next level of its items, an item that its item spawned; any other event counts as named.
    bool Teaches(const std::string& name) const;
    // The block the player holds holds the item the finger points at.
    bool HeldIsFrom() const;
    void StopListening();

    int _style = 2;
    std::vector<std::string> _eventNames;
    std::string _itemId;
    int _itemLevel = 1;
    std::string _animName = "Drag";
    bool _isSingle = false;
    bool _isToItemMustBeLock = false;
    bool _showDialogue = false;
    std::string _dialogueContent;
    bool _showDialogueMask = true;
    std::vector<engine::Json> _modifierJds;
    bool _isInit = false;
    bool _listening = false;
    bool _spawnedByFrom = false;  // the last spawn started from `_from`
    GuideCommandStatus _status = GuideCommandStatus::Running;
    engine::Ref<GuideItemMarker> _from, _to;
    engine::Ref<GuideFinger> _finger;
};

}  // namespace Game::Logics::Guide
