// Makes its object's graphic blink: the alpha fades to 0 and back forever, on unscaled time
// (so it blinks on while the game is paused). Settings are read when the component is created.
#pragma once

#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"
#include "engine/ui/Graphic.h"
#include "kit/ZRBehavior.h"

namespace ZRKit::UI {

class UIFlashAnim : public ZRBehavior {
  public:
    float duration = 0.5f;  // seconds of one fade out (or back in)
    engine::tween::Ease _ease = engine::tween::Ease::Linear;
    engine::tween::LoopType _loopType = engine::tween::LoopType::Yoyo;  // back and forth
    engine::Ref<engine::Graphic> graphic;  // the Image or Text on the same object

    void Awake() override;
};

}  // namespace ZRKit::UI
