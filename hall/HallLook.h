// Sizes and places of the hall's look, in canvas units from the screen centre (y up): the
// status bar along the top edge, the board view's back button in the gap above the board, the
// hall buttons along the bottom edge and the room area between. Colours come from the theme.
#pragma once

#include "engine/Vec.h"

namespace Game::Logics::Hall::HallLook {

// ---- the status bar ----
inline constexpr float BarY = 604;                // the counters' centre line
inline constexpr engine::Vec2 ChipSize{150, 52};  // one counter's pill
inline constexpr float ChipPitch = 172;           // between two counters' centres
inline constexpr float ChipIcon = 60;             // the round icon at a pill's left end
inline constexpr float ChipPlus = 38;             // the "+" button at its right end
inline constexpr float CountdownY = -40;          // the energy countdown, under its pill
inline constexpr engine::Vec2 CountdownSize{96, 30};
inline constexpr engine::Vec2 ExpTrackSize{78, 18};  // the experience bar in the level pill

// The centre x of counter `i` (0 level, 1 energy, 2 gold, 3 diamond).
inline constexpr float ChipX(int i) {
    return (static_cast<float>(i) - 1.5f) * ChipPitch;
}

// ---- the board view's buttons (in the gap above the board) ----
inline constexpr engine::Vec2 BackButtonAt{262, 522};
inline constexpr engine::Vec2 BackButtonSize{164, 60};

// ---- the hall buttons ----
inline constexpr float HallRowY = -548;  // the round buttons' centre line
inline constexpr float HallButtonSize = 92;
inline constexpr float HallButtonPitch = 140;
inline constexpr engine::Vec2 PlayButtonAt{0, -420};
inline constexpr engine::Vec2 PlayButtonSize{340, 108};
inline constexpr float SettingsButtonSize = 72;
inline constexpr engine::Vec2 SettingsButtonAt{300, 500};

// ---- the room area (the map's place) ----
inline constexpr engine::Vec2 RoomAt{0, 96};
inline constexpr engine::Vec2 RoomSize{660, 860};

}  // namespace Game::Logics::Hall::HallLook
