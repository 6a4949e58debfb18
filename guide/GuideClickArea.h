// The part of the tutorial's mask that takes the player's tap: an invisible button laid over
// the target's rectangle (or over the whole mask), fitted again every frame so it follows the
// target.
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "kit/ui/UIObject.h"

namespace Game::Logics::Guide {

class GuideClickArea : public ZRKit::UI::UIObject {
  public:
    bool _fitOnLateUpdate = true;

    void SetFitTarget(engine::GameObject* target);
    // Covers `target`'s rectangle as the canvas shows it.
    void FitTo(const engine::GameObject& target);
    engine::GameObject* Target() const { return _targetTrans.Get(); }

    void Update() override;

  private:
    engine::Ref<engine::GameObject> _targetTrans;
};

}  // namespace Game::Logics::Guide
