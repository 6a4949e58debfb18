// The tables of the hall's meta progression: the experience table must cover every level a
// player can stand on, and the sign-in table every day of the cycle.
#include <algorithm>

#include "config/CatalogueLoader.h"
#include "config/ContentReader.h"
#include "engine/Assets.h"

namespace Game::Logics::Gameplay {

using engine::Assets;
using engine::JsonIn;

void CatalogueLoader::CheckExpLevels() {
    const auto& configs = _cat.expConfig.expConfigs;
    if (configs.empty()) return;  // already reported by ReadExp
    int last = 0;
    for (const auto& c : configs)
        last = std::max(last, c.level);
    // The level popup looks up the entry of the player's level; a gap would leave a player
    // on a level without a threshold or rewards.
    for (int level = 1; level <= last; ++level)
        if (!_cat.expConfig.FindExpConfig(level))
            _problems.push_back(Assets::DisplayName(GameCatalogue::ExpAddress) +
                                ": /expConfigs: expected an entry for every level from 1 to " +
                                std::to_string(last) + ", missing " + std::to_string(level));
}

void CatalogueLoader::ReadSignIn() {
    Try([&] {
        ContentReader r(Assets::Read(GameCatalogue::SignInAddress));
        auto list = r["signInList"];
        list.ForEach([&](const JsonIn& node) {
            Try([&] {
                ContentReader day(node);
                SignInData data;
                auto rewards = day["rewards"];
                rewards.ForEach([&](const JsonIn& rw) {
                    Try([&] { data.rewards.push_back(ReadReward(rw)); });
                });
                if (rewards.Size() == 0) rewards.Fail("at least one reward");
                day.Finish();
                _cat.signInConfig.signInList.push_back(std::move(data));
            });
        });
        if (list.Size() < static_cast<std::size_t>(ActivitySignInConfig::MinDays))
            list.Fail("at least " + std::to_string(ActivitySignInConfig::MinDays) +
                      " days (one per cell of the sign-in popup)");
        r.Finish();
    });
}

}  // namespace Game::Logics::Gameplay
