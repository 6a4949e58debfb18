/*
 * Maps a class name to a function that attaches that component to an object. AddUpgradeableItem
 * searches the table from the top and calls the function of the matching row, so a new item class
 * needs a row here, or its name yields the base class.
 */
#include "gameplay/board/GameItemClasses.h"

namespace Game::Logics::Gameplay {
namespace {

// Gives the rows one common function type: the new component comes back as a reference to its
// base.
template <class T>
GameBlockUpgradeableItem& Add(engine::GameObject& o) {
    return o.AddComponent<T>();
}

struct ItemClass {
    std::string_view name;
    GameBlockUpgradeableItem& (*add)(engine::GameObject&);
};

constexpr ItemClass Classes[] = {
    {"GameBronzeCoin", Add<GameBronzeCoin>},
    {"GameBroomCloset", Add<GameBroomCloset>},
    {"GameCleaning", Add<GameCleaning>},
    {"GameDetergent", Add<GameDetergent>},
    {"GameDiamond", Add<GameDiamond>},
    {"GameDrawer", Add<GameDrawer>},
    {"GameEnergy", Add<GameEnergy>},
    {"GameEnergyBox", Add<GameEnergyBox>},
    {"GameFlowerpot", Add<GameFlowerpot>},
    {"GameGardenGloves", Add<GameGardenGloves>},
    {"GameGardenToolBarrel", Add<GameGardenToolBarrel>},
    {"GameGardenTools", Add<GameGardenTools>},
    {"GameOrangeFlower", Add<GameOrangeFlower>},
    {"GamePiggyBank", Add<GamePiggyBank>},
    {"GameSeedBag", Add<GameSeedBag>},
    {"GameSeedBagEmpty", Add<GameSeedBagEmpty>},
};

}  // namespace

GameBlockUpgradeableItem& AddUpgradeableItem(engine::GameObject& o, std::string_view className) {
    for (const ItemClass& c : Classes)
        if (c.name == className) return c.add(o);
    return o.AddComponent<GameBlockUpgradeableItem>();
}

}  // namespace Game::Logics::Gameplay
