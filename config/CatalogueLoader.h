// Reads the catalogue's assets into a GameCatalogue, resolves the names and ids between them
// and checks the rules the game relies on (levels inside their chains, spawn weights, the
// currency chains, ...). Every problem is collected with the file and path it concerns.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/GameCatalogue.h"
#include "engine/Json.h"

namespace Game::Logics::Gameplay {

class CatalogueLoader {
  public:
    CatalogueLoader(GameCatalogue& catalogue, std::vector<std::string>& problems)
        : _cat(catalogue), _problems(problems) {}

    void Run();

    // Asset addresses of the .json files in an assets/ folder, sorted.
    static std::vector<std::string> ListFolder(const std::string& folder);

    // A reward of `catalogue` ({rewardType, prop, item, itemLevel, rewardNum}); the quest
    // graphs read theirs through it too.
    static GameReward ReadReward(const GameCatalogue& catalogue, const engine::JsonIn& node);
    // The template named by `node` (a string in allItems); with `needChain`, one that builds
    // leveled items. Fails on the node otherwise.
    static const ItemTemplate* TemplateRef(const GameCatalogue& catalogue,
                                           const engine::JsonIn& node, bool needChain);
    // Fails on `node` unless `level` lies within the chain of `item`.
    static void CheckLevelIn(const engine::JsonIn& node, const ItemTemplate* item, int level);

  private:
    template <class F>
    void Try(F&& f) {
        try {
            f();
        } catch (const engine::ContentError& e) {
            _problems.push_back(e.what());
        }
    }

    void ReadGeneral();
    void ReadTemplates();
    void ReadChains();
    void ReadChain(const std::string& address);
    // Reads the level entry `node`, which stands for level `expected` of `chain`.
    void ReadLevel(GameUpgradeableConfig& chain, const engine::JsonIn& node, int expected);
    void LinkTemplates();
    void CheckSpawnLevels();
    void ReadGeneralReferences();
    void ReadProps();
    void ReadBag();
    void ReadExp();
    // The experience table covers every level from 1 to its last without a gap.
    void CheckExpLevels();
    void ReadSignIn();
    GameReward ReadReward(const engine::JsonIn& node) { return ReadReward(_cat, node); }
    void ReadStartBoard();
    void ReadBubble();
    void CheckCurrencies();
    void ReadShop();
    GameShopGoodsConfig ReadShopGoods(const engine::JsonIn& node);

    const ItemTemplate* TemplateRef(const engine::JsonIn& node, bool needChain) const {
        return TemplateRef(_cat, node, needChain);
    }

    GameCatalogue& _cat;
    std::vector<std::string>& _problems;
    std::vector<std::string> _allItemNames;
    std::map<const GameUpgradeableConfig*, std::string> _chainAddress;
    // Templates named as prefab by a chain file that did not load (its fault is reported).
    std::set<std::string> _unloadedChainPrefabs;
};

}  // namespace Game::Logics::Gameplay
