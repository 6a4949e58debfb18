// One slot of the cat manual: a cat's figure and name on a warm card, or a grey "locked"
// placeholder when there is no cat for the slot. Tapping a cat opens its detail.
#pragma once

#include "config/role/GameRoleConfig.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Hall {

class HallCatManualCell : public ZRKit::ZRBehavior {
  public:
    static constexpr int NameFontSize = 24;
    static constexpr int LockedFontSize = 21;
    static constexpr const char* NameOutline = "#C43AA8";
    static constexpr const char* LockedOutline = "#948ba3";

    engine::Ref<engine::Image> _imgBg;
    engine::Ref<engine::GameObject> _imgDisplay;
    engine::Ref<engine::Text> _textName;
    engine::Color _bgSprites[2];  // [0] a cat's card, [1] a placeholder's
    const Gameplay::GameRoleConfig* config = nullptr;

    // Shows `conf`, or the placeholder for null.
    void Init(const Gameplay::GameRoleConfig* conf);
    // The cell's tap: a cat's detail; a placeholder does nothing.
    void OnLockAt();
};

}  // namespace Game::Logics::Hall
