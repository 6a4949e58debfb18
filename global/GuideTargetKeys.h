// The keys by which the tutorial's scripts ("TargetId") name what the screens mark for them.
// The screens put a GuideIdMarker with the fixed keys on their objects; the map's quest markers
// and cat boxes answer to the keys of the last group while they are what a lesson points at.
#pragma once

#include <array>
#include <string_view>

namespace Game::Logics::Global::GuideTargetKeys {

// The hall's buttons (by their object names) and the status bar's energy.
inline constexpr const char* BtnBoard = "BtnBoard";
inline constexpr const char* BtnBack = "BtnBack";
inline constexpr const char* BtnShop = "BtnShop";
inline constexpr const char* BtnInventory = "BtnInventory";
inline constexpr const char* BtnTodo = "BtnTodo";
inline constexpr const char* BtnCatManual = "BtnCatManual";
inline constexpr const char* BtnSignIn = "BtnSignIn";
inline constexpr const char* Energy = "Energy";
// Under the board: the item queue and the bag strip.
inline constexpr const char* ItemQueue = "ItemQueue";
inline constexpr const char* InventoryItemList = "InventoryItemList";
// The popups' buttons.
inline constexpr const char* QuestDetailButton = "QuestDetail_Button";
inline constexpr const char* QuestDetailClose = "QuestDetail_Close";
inline constexpr const char* InventoryClose = "Inventory_Close";
inline constexpr const char* SignInClaim = "SignIn_Claim";
inline constexpr const char* SignInClose = "SignIn_Close";

// Every fixed key above.
inline constexpr std::array<std::string_view, 15> Fixed = {
    BtnBoard,          BtnBack,          BtnShop,        BtnInventory, BtnTodo,
    BtnCatManual,      BtnSignIn,        Energy,         ItemQueue,    InventoryItemList,
    QuestDetailButton, QuestDetailClose, InventoryClose, SignInClaim,  SignInClose};

// The map: a quest's marker is "Quest_<quest id>" while it shows that quest, "Quest_Ready" while
// that quest can be handed in; "CatBox" is the first closed box of an open room.
inline constexpr const char* QuestPrefix = "Quest_";
inline constexpr const char* ReadyQuest = "Quest_Ready";
inline constexpr const char* CatBox = "CatBox";

}  // namespace Game::Logics::Global::GuideTargetKeys
