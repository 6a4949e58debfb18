// The bag's slots: entry k is the k-th slot and its gold price; slots costing 0 or less are
// free from the start.
#pragma once

#include <vector>

namespace Game::Logics::Gameplay {

struct GameCapacityConfig {
    int cost = 0;  // gold price of the slot
};

struct GameBagConfig {
    std::vector<GameCapacityConfig> capacityConfigs;

    int MaxCapacity() const { return static_cast<int>(capacityConfigs.size()); }
    // The number of free slots.
    int GetInitCapacity() const {
        int n = 0;
        for (const auto& c : capacityConfigs)
            if (c.cost <= 0) ++n;
        return n;
    }
};

}  // namespace Game::Logics::Gameplay
