/*
 * On Awake starts an endless fade of the object's graphic, or does nothing if it has none.
 */
#include "kit/ui/UIFlashAnim.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace ZRKit::UI {

void UIFlashAnim::Awake() {
    graphic = gameObject().GetComponent<engine::Graphic>();
    if (!graphic) return;
    engine::tween::Fade(*graphic, 0.0f, duration).Ease(_ease).Loops(-1, _loopType).Unscaled();
}

}  // namespace ZRKit::UI
