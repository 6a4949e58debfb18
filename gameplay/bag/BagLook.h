// Sizes of the bag's and the item detail panel's look, in canvas units: the strip under the
// board, the bag popup's slots and the detail panel's cells. Colours come from the theme, the
// slot backgrounds from the UI atlas.
#pragma once

#include "engine/Vec.h"

namespace Game::Logics::Gameplay::BagLook {

// UI atlas sprites of slots and cells.
inline constexpr const char* SlotSprite = "common_popup_gongju";        // a slot, a cell
inline constexpr const char* SelectedSprite = "common_popup_gongju_1";  // the selected level
inline constexpr const char* LockedSprite = "common_popup_gongju3";     // locked, buy slot

// ---- the strip under the board ----
inline constexpr engine::Vec2 StripSize{692, 80};
inline constexpr float StripIcon = 60;   // the bag picture at the strip's left end
inline constexpr float StripCell = 58;   // one strip cell's square
inline constexpr float StripPitch = 62;  // between two strip cells' centres
inline constexpr float StripItemScale = 0.54f;

// ---- the bag popup ----
inline constexpr int SlotColumns = 5;
inline constexpr float SlotSize = 112;
inline constexpr float SlotPitch = 124;
inline constexpr float SlotItemScale = 0.95f;
inline constexpr float PopupWidth = 680;

// ---- the item detail panel ----
inline constexpr int DetailColumns = 6;
inline constexpr float DetailWidth = 680;
inline constexpr float DetailCell = 92;               // a cell's square
inline constexpr engine::Vec2 DetailPitch{102, 128};  // across; down (the name under it)
inline constexpr float DetailItemScale = 0.65f;

}  // namespace Game::Logics::Gameplay::BagLook
