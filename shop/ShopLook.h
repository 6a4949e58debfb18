// Sizes, places and colours of the shop's screens, in canvas units from a parent's centre
// (y up). The screen fills the canvas below the status bar: a title ribbon with the close
// button, then the scrolling list of category cards.
#pragma once

#include "engine/Vec.h"

namespace Game::Logics::Shop::ShopLook {

// ---- the screen ----
inline constexpr float TitleY = 522;  // the title ribbon, under the status bar
inline constexpr engine::Vec2 TitleSize{300, 70};
inline constexpr engine::Vec2 CloseAt{300, 522};
inline constexpr float CloseSize = 68;
inline constexpr engine::Vec2 ScrollAt{0, -76};  // the list's viewport
inline constexpr engine::Vec2 ScrollSize{700, 1100};
inline constexpr float CardSpacing = 26;
inline constexpr float ListPadding = 14;

// ---- a category card ----
inline constexpr float CardWidth = 680;
inline constexpr float HeaderHeight = 118;
inline constexpr float CardBottom = 22;
inline constexpr int Columns = 3;
inline constexpr engine::Vec2 GoodsSize{204, 272};
inline constexpr float GoodsPitchX = 216;
inline constexpr float GoodsPitchY = 288;
inline constexpr engine::Vec2 RefreshButtonSize{150, 60};

// ---- a goods cell ----
inline constexpr float IconPlaceY = 50;
inline constexpr float ItemScale = 1.15f;
inline constexpr float PropIconSize = 96;
inline constexpr engine::Vec2 BuyButtonSize{178, 62};
inline constexpr float BuyButtonY = -94;
inline constexpr float RemainY = -38;

// ---- a free-ad card ----
inline constexpr float FreeAdHeight = 230;
inline constexpr engine::Vec2 FreeAdButtonSize{208, 76};

// ---- the choice popup ----
inline constexpr engine::Vec2 PopupSize{580, 560};

// Colours of the free gold amount: the number and its outline and shadow.
inline constexpr const char* GoldNumberColor = "#fffd38";
inline constexpr const char* GoldOutlineColor = "#705b05";

}  // namespace Game::Logics::Shop::ShopLook
