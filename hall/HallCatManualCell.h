// One slot of the cat manual: a cat's figure and name on a warm card (a dark silhouette while
// the player has not found the cat yet), or a grey "locked" placeholder when there is no cat
// for the slot. Tapping a cat opens its detail.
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

    // The colours of a figure's body and disc while its cat is not found.
    static constexpr engine::Color SilhouetteColor{0.07f, 0.06f, 0.09f, 1};
    static constexpr engine::Color SilhouetteDisc{0.8f, 0.79f, 0.85f, 1};

    // Shows `conf` (as the player knows it now), or the placeholder for null.
    void Init(const Gameplay::GameRoleConfig* conf);
    // The cat of the slot is out of its box (its record says so).
    bool found() const { return _found; }
    // Whether the player has found the cat of `conf`.
    static bool IsFound(const Gameplay::GameRoleConfig& conf);
    // Draws a figure built by BuildCatFigure as a silhouette: a dark body on a grey disc, no
    // accessory.
    static void ShowSilhouette(engine::GameObject& figure);
    // The cell's tap: a cat's detail; a placeholder does nothing.
    void OnLockAt();

  private:
    bool _found = false;
};

}  // namespace Game::Logics::Hall
