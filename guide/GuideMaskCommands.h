// The tutorial commands that act on the mask: Mask (show or hide it), Click (cut the hole over a
// target and wait for the player's tap on it) and Highlight (more holes over other targets).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "global/GuideMarker.h"
#include "guide/GuideCommand.h"
#include "guide/GuideCommandFinger.h"

namespace Game::Logics::Guide {

class GuideMask;

class GuideCommandMask : public GuideCommandBase {
  public:
    // The mask as the last Mask command set it up (kept across sections); empty before one
    // ran. Held by the scene's tutorial manager, so each game has its own.
    static engine::Ref<GuideMask> Mask();

    GuideCommandType Type() const override { return GuideCommandType::Mask; }
    GuideCommandStatus Exec() override;
    IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd) override;

  private:
    bool _isShow = false;
    bool _isBlock = true;
    bool _isTransparent = false;
};

class GuideCommandClick : public GuideCommandBase {
  public:
    ~GuideCommandClick() override;
    GuideCommandType Type() const override { return GuideCommandType::Click; }
    // Running until the player taps the click area over the target.
    GuideCommandStatus Exec() override;
    IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd) override;

  private:
    std::string _targetId;
    int _clickType = 0;
    bool _isTriggerButton = true;
    bool _isLoaded = false;
    engine::Ref<GuideMask> _mask;
    engine::Ref<Global::GuideMarker> _marker;
    std::optional<engine::Json> _fingerJd;
    std::unique_ptr<GuideCommandFinger> _finger;
    GuideCommandStatus _status = GuideCommandStatus::Running;
};

class GuideCommandHighlight : public GuideCommandBase {
  public:
    GuideCommandType Type() const override { return GuideCommandType::Highlight; }
    GuideCommandStatus Exec() override;
    IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd) override;

  private:
    std::vector<std::string> _targetIds;
    std::vector<engine::Ref<Global::GuideMarker>> _markers;
    GuideCommandStatus _status = GuideCommandStatus::Running;
};

}  // namespace Game::Logics::Guide
