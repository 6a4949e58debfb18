// The enumerations of the item catalogue, stored and compared as 32-bit integers. The name
// lists give the readable form of each value for content messages.
#pragma once

#include <initializer_list>
#include <string_view>

namespace Game::Logics::Gameplay {

// What tapping an item produces.
enum class SpawnType : int {
    None = 0,
    Item = 1,
    Gold = 2,
    Energy = 3,
    Diamond = 4,
    Exp = 5,
    SpeedUpAll = 6
};
inline const std::initializer_list<std::string_view> SpawnTypeNames = {
    "None", "Item", "Gold", "Energy", "Diamond", "Exp", "SpeedUpAll"};

// How a spawner picks its product.
enum class SpawnMode : int { Weight = 0, Fixed = 1 };
inline const std::initializer_list<std::string_view> SpawnModeNames = {"Weight", "Fixed"};

// What happens when a spawner's taps run out.
enum class SpawnBehavior : int {
    Cd = 0,       // it cools down
    Destroy = 1,  // it disappears
};
inline const std::initializer_list<std::string_view> SpawnBehaviorNames = {"Cd", "Destroy"};

enum class ItemOpenWay : int {
    Instant = 0,  // usable at once
    Timing = 1,   // must be opened and then waits openTime
};
inline const std::initializer_list<std::string_view> ItemOpenWayNames = {"Instant", "Timing"};

enum class RewardType : int {
    Prop = 0,  // a currency amount
    Item = 1,  // a board item
};
inline const std::initializer_list<std::string_view> RewardTypeNames = {"Prop", "Item"};

enum class PropType : int { Gold = 0, Diamond = 1, Energy = 2, Exp = 3 };
inline const std::initializer_list<std::string_view> PropTypeNames = {"Gold", "Diamond", "Energy",
                                                                      "Exp"};

}  // namespace Game::Logics::Gameplay
