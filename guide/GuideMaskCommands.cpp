/*
 * Turns mask steps of a section script into calls on the manager's shared mask. Init reads and
 * checks a command's JSON; Exec is then called again for as long as it returns Running. A Mask
 * command finishes at once and publishes the mask in maskInUse, which Click and Highlight pick up,
 * so it has to run before them. Click finishes from the mask's tap callback, and Highlight
 * finishes once all its targets have been found.
 */
#include "guide/GuideMaskCommands.h"

#include <algorithm>

#include "guide/GuideJson.h"
#include "guide/GuideManager.h"
#include "guide/GuideMask.h"
#include "kit/Log.h"

namespace Game::Logics::Guide {

engine::Ref<GuideMask> GuideCommandMask::Mask() {
    // Existing may give null, which becomes an empty ref, so asking for the mask does not need a
    // manager.
    GuideManager* manager = GuideManager::Existing();
    return manager ? manager->maskInUse : engine::Ref<GuideMask>();
}

GuideCommandStatus GuideCommandMask::Exec() {
    GuideManager& manager = *GuideManager::Instance();
    GuideMask& mask = manager.MaskOverlay();
    mask.gameObject().SetActive(_isShow);
    // Published even when IsShow is false, so later commands still find the hidden mask.
    manager.maskInUse = engine::Ref<GuideMask>(mask);
    mask.SetBlock(_isBlock, _isTransparent);
    return GuideCommandStatus::Success;
}

IGuideCommander& GuideCommandMask::Init(int guideId, int idx, const engine::JsonIn& jd) {
    _isShow = GuideJson::Bool(jd["IsShow"]);
    // IsTransparent is read only beside IsBlock. With neither key the defaults hold: the mask
    // blocks and is dark.
    if (auto block = jd.Optional("IsBlock")) {
        _isBlock = GuideJson::Bool(*block);
        _isTransparent = GuideJson::Bool(jd, "IsTransparent", false);
    }
    return GuideCommandBase::Init(guideId, idx, jd);
}

GuideCommandClick::~GuideCommandClick() {
    // A section started again drops its old commands; the mask must not call into this one.
    if (GuideMask* mask = _mask.Get(); mask && _status == GuideCommandStatus::Running)
        mask->onTapedTarget = nullptr;
}

GuideCommandStatus GuideCommandClick::Exec() {
    // The mask is set up on the first call only; later calls look for the target and report the
    // status.
    if (!_isLoaded) {
        _isLoaded = true;
        _mask = GuideCommandMask::Mask();
        GuideMask* mask = _mask.Get();
        if (!mask) {
            // Sections start with a Mask; without one there is nothing to tap.
            ZRKit::Log::Error("Click " + _targetId + ": no Mask command has run");
            return _status;
        }
        mask->isTriggerButton = _isTriggerButton;
        // Set before SetFitTarget below, which uses the type to size the click area.
        mask->clickType = static_cast<GuideMask::ClickType>(_clickType);
        mask->onTapedTarget = [this] {
            _status = GuideCommandStatus::Success;
            if (_finger) _finger->DestroyFinger();
            // The mask calls a copy of this function, so emptying the slot here does not destroy
            // the code that is running.
            if (GuideMask* m = _mask.Get()) m->onTapedTarget = nullptr;
        };
    }
    GuideMask* mask = _mask.Get();
    // The target may appear some frames after the step begins, so the search repeats until a
    // marker is found. From then on the hole and the finger stay as they are.
    if (_status == GuideCommandStatus::Running && mask && !_marker) {
        if (Global::GuideMarker* marker = FindTarget(_targetId)) {
            _marker = engine::Ref<Global::GuideMarker>(*marker);
            mask->SetFitTarget(&marker->gameObject());
            if (_fingerJd) {
                _finger = std::make_unique<GuideCommandFinger>();
                // The finger is handed the marker found here, so both point at the same object.
                _finger->target = _marker;
                _finger->Init(GuideId, Idx, engine::JsonIn(*_fingerJd, "Click/Finger"));
                _finger->Exec();
            }
        }
    }
    // The tap arrives between calls, so the section sees Success at the next Exec.
    return _status;
}

IGuideCommander& GuideCommandClick::Init(int guideId, int idx, const engine::JsonIn& jd) {
    _targetId = GuideJson::String(jd["TargetId"]);
    if (auto type = jd.Optional("ClickType")) {
        std::string text = GuideJson::String(*type);
        // Values are read as text, so the number 0 and the string "0" both mean Target.
        if (text == "Target" || text == "0")
            _clickType = 0;
        else if (text == "Any" || text == "1")
            _clickType = 1;
        else
            type->Fail("\"Target\" or \"Any\"");
    }
    _isTriggerButton = GuideJson::Bool(jd, "IsTriggerButton", true);
    if (auto finger = jd.Optional("Finger")) {
        // Read now so a fault is found when the section starts, kept to build the finger later.
        GuideCommandFinger{}.Init(guideId, idx, *finger);
        _fingerJd = finger->raw();
    }
    return GuideCommandBase::Init(guideId, idx, jd);
}

GuideCommandStatus GuideCommandHighlight::Exec() {
    if (_status != GuideCommandStatus::Running) return _status;
    // One target a frame, in order; a missing one is looked for again next frame.
    if (_markers.size() < _targetIds.size()) {
        // The count of markers found is also the index of the next id. With three ids the first
        // two calls each add one and return Running; the third adds the last and goes on to cut
        // the holes in the same call.
        if (Global::GuideMarker* m = FindTarget(_targetIds[_markers.size()]))
            _markers.emplace_back(*m);
        if (_markers.size() < _targetIds.size()) return _status;
    }
    if (GuideMask* mask = GuideCommandMask::Mask().Get()) {
        // No markers at this point means the script listed no ids, which is how a Highlight step
        // removes the earlier holes.
        if (_markers.empty()) {
            mask->ClearHighlightUnmask();
        } else {
            std::vector<engine::GameObject*> targets;
            // A target found on an earlier call may be gone by now; it is left out and the rest
            // are still highlighted.
            for (auto& m : _markers)
                if (Global::GuideMarker* marker = m.Get()) targets.push_back(&marker->gameObject());
            mask->AddHighlightUnmask(targets);
        }
    }
    _status = GuideCommandStatus::Success;
    return _status;
}

IGuideCommander& GuideCommandHighlight::Init(int guideId, int idx, const engine::JsonIn& jd) {
    if (auto ids = jd.Optional("TargetIds"))
        ids->ForEach([&](const engine::JsonIn& id) {
            std::string key = GuideJson::String(id);
            // Repeated ids are dropped and the order is kept: a, b, a becomes a, b, so no target
            // gets two holes from one command.
            if (std::find(_targetIds.begin(), _targetIds.end(), key) == _targetIds.end())
                _targetIds.push_back(key);
        });
    return GuideCommandBase::Init(guideId, idx, jd);
}

}  // namespace Game::Logics::Guide
