// The tutorial command that switches one of the gameplay context's flags ("canSpawn",
// "noAllowMerge") by name. It never fails: a bad field or value is logged and the flow goes on.
#pragma once

#include <optional>
#include <string>

#include "guide/GuideCommand.h"

namespace Game::Logics::Guide {

class GuideCommandModifier : public GuideCommandBase {
  public:
    GuideCommandType Type() const override { return GuideCommandType::Modifier; }
    GuideCommandStatus Exec() override;
    IGuideCommander& Init(int guideId, int idx, const engine::JsonIn& jd) override;

  private:
    std::string _className;
    std::string _fieldName;
    std::optional<bool> _filedVal;  // only a JSON boolean gives a value
};

}  // namespace Game::Logics::Guide
