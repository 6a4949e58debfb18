// A copy of the real assets/ with a few numbers set by the test, for tests of a rule that need
// numbers of their own (a cooldown's length, the energy bar) whatever the content is tuned to.
// The game reads the copy while the object lives; the real content is read again after it.
//
//   testsupport::TunedAssets content{{"config/GameGeneralConfig.json",
//                                     [](engine::Json& j) { j["maxEnergy"] = 100; }}};
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/Assets.h"
#include "engine/Json.h"
#include "support/TempFolder.h"

namespace testsupport {

class TunedAssets {
  public:
    using Tune = std::pair<std::string, std::function<void(engine::Json&)>>;

    TunedAssets(std::initializer_list<Tune> tunes) : TunedAssets(std::vector<Tune>(tunes)) {}
    explicit TunedAssets(const std::vector<Tune>& tunes) {
        const std::filesystem::path real = std::filesystem::path(MR_SOURCE_DIR) / "assets";
        std::filesystem::copy(real, _dir.path(), std::filesystem::copy_options::recursive);
        for (const auto& [file, tune] : tunes) {
            engine::Json doc = engine::Json::parse(_dir.Read(file));
            tune(doc);
            _dir.Write(file, doc.dump(2));
        }
        engine::Assets::SetRoot(_dir.path());
    }
    ~TunedAssets() { engine::Assets::SetRoot(std::filesystem::path(MR_SOURCE_DIR) / "assets"); }
    TunedAssets(const TunedAssets&) = delete;
    TunedAssets& operator=(const TunedAssets&) = delete;

  private:
    TempFolder _dir;
};

// Sets every level of a chain file's spawner numbers: taps (all of them coming back after a
// cooldown), the cooldown, and the seconds one tap takes to come back.
inline void SetSpawnerLevels(engine::Json& chain, std::initializer_list<int> taps,
                             std::initializer_list<int> cooldowns, int restore) {
    auto tap = taps.begin();
    auto cd = cooldowns.begin();
    for (auto& level : chain["dataList"]) {
        if (tap != taps.end()) level["spawnCount"] = level["minBasicCount"] = *tap++;
        if (cd != cooldowns.end()) level["spawnCd"] = *cd++;
        level["spawnCountRestoreTime"] = restore;
    }
}

// The numbers the time tests were written against, whatever the content is tuned to: the seed
// bag cools 150 s after 6 taps (a tap back every 30 s), and the energy bar holds 100 with a
// point back every 5 minutes.
inline TunedAssets::Tune SeedBagOfSixTaps() {
    return {"items/chains/SeedBag.json", [](engine::Json& chain) {
                SetSpawnerLevels(chain, {6, 8, 10, 12, 14, 16}, {150, 130, 110, 90, 70, 50}, 30);
            }};
}
inline TunedAssets::Tune EnergyOf100Every300s() {
    return {"config/GameGeneralConfig.json", [](engine::Json& j) {
                j["maxEnergy"] = 100;
                j["restoreEnergyCd"] = 300;
            }};
}

}  // namespace testsupport
