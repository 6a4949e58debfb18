// An item template: the recipe from which the board builds an item object ("clone the
// template"). Templates live in assets/items/templates/<name>.json and every other asset
// names them by `name`. The catalogue owns each template once, so "the very same template" is
// pointer identity: compare `const ItemTemplate*` values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game::Logics::Gameplay {

class GameUpgradeableConfig;

struct ItemTemplate {
    // The name other assets use for it ("Flowerpot"); also its file name.
    std::string name;
    // The runtime class of the item it builds: "GameFlowerpot", "GameBlockUpgradeableItem",
    // "GameFog", ... Two leveled items merge only when their classes match.
    std::string className;
    // The chain id of the items it builds; empty for a template without a chain (the fog).
    std::string configId;
    // The level a fresh clone carries (its initial skin).
    int level = 1;
    // The looks, one per level: skin "1" is skins[0]. Each is one emoji.
    std::vector<std::string> skins;

    // The chain, resolved by the catalogue from configId; null for the fog.
    const GameUpgradeableConfig* Config = nullptr;
    // "assets/items/templates/<name>.json", for messages.
    std::string file;

    // The look of `lvl` (1-based), or null outside the skins.
    const std::string* LookOf(int lvl) const {
        if (lvl < 1 || lvl > static_cast<int>(skins.size())) return nullptr;
        return &skins[static_cast<std::size_t>(lvl - 1)];
    }
    int SkinCount() const { return static_cast<int>(skins.size()); }
};

// The runtime classes a template may name.
inline constexpr std::string_view ItemClassNames[] = {"GameBlockUpgradeableItem",
                                                      "GameFog",
                                                      "GameDuplicateItem",
                                                      "GameBronzeCoin",
                                                      "GameBroomCloset",
                                                      "GameCleaning",
                                                      "GameDetergent",
                                                      "GameDiamond",
                                                      "GameDrawer",
                                                      "GameEnergy",
                                                      "GameEnergyBox",
                                                      "GameFlowerpot",
                                                      "GameGardenGloves",
                                                      "GameGardenToolBarrel",
                                                      "GameGardenTools",
                                                      "GameOrangeFlower",
                                                      "GamePiggyBank",
                                                      "GameSeedBag",
                                                      "GameSeedBagEmpty"};

inline bool IsItemClassName(std::string_view name) {
    for (auto known : ItemClassNames)
        if (known == name) return true;
    return false;
}

}  // namespace Game::Logics::Gameplay
