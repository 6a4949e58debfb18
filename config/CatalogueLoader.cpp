/*
 * Builds the game's catalogue from JSON files and checks that the parts agree with each other. Run
 * drives it in a fixed order: general settings give the item names, the names give the templates,
 * chains refer to templates, and only then are the links back and the cross-checks made. The steps
 * share the catalogue being filled, the list of item names and the set of prefabs whose chain
 * failed. Broken content throws inside a Try around a small piece of work, so loading goes on and
 * later steps must cope with gaps.
 */
#include "config/CatalogueLoader.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "config/ContentReader.h"
#include "engine/Assets.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {

using engine::Assets;
using engine::JsonIn;

// Returns addresses without the extension, as the asset reader takes them: "a.json" becomes folder
// + "/a". Subfolders are not searched.
std::vector<std::string> CatalogueLoader::ListFolder(const std::string& folder) {
    std::vector<std::string> addresses;
    std::error_code ec;
    auto dir = Assets::PathOf(folder, "");
    // With an error code the iterator does not throw on a missing folder; it starts at its end,
    // the loop is skipped, and the check below turns the code into a content error.
    for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".json") continue;
        addresses.push_back(folder + "/" + entry.path().stem().string());
    }
    if (ec)
        throw engine::ContentError(Assets::DisplayName(folder, "/") +
                                   ": missing folder (looked in " + dir.string() + ")");
    // Directory order is unspecified. Sorting makes load order, and with it which of two clashing
    // chains is kept, the same on every machine.
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

// The order is a dependency chain. ReadChains finds templates by name, LinkTemplates needs the
// chains, and CheckSpawnLevels needs the Config links that LinkTemplates sets; CheckCurrencies
// needs the chains, item list and props.
void CatalogueLoader::Run() {
    ReadGeneral();
    ReadTemplates();
    ReadChains();
    LinkTemplates();
    CheckSpawnLevels();
    ReadGeneralReferences();
    ReadProps();
    ReadBag();
    ReadExp();
    CheckExpLevels();
    ReadSignIn();
    ReadStartBoard();
    ReadBubble();
    CheckCurrencies();
    ReadShop();
}

// The scalar settings and the names in allItems; the other references wait for the templates.
void CatalogueLoader::ReadGeneral() {
    Try([&] {
        ContentReader r(Assets::Read(GameCatalogue::GeneralAddress));
        auto& g = _cat.generalConfig;
        g.restoreEnergyCd = r.IntAtLeast("restoreEnergyCd", 1);
        g.maxEnergy = r.IntAtLeast("maxEnergy", 1);
        g.initGold = r.IntAtLeast("initGold", 0);
        g.initDiamond = r.IntAtLeast("initDiamond", 0);
        std::set<std::string> seen;
        r["allItems"].ForEach([&](const JsonIn& name) {
            std::string n = name.AsString();
            if (!seen.insert(n).second) name.Fail("a template listed once");
            _allItemNames.push_back(n);
        });
        r["characterConfigs"].ForEach(
            [&](const JsonIn& name) { g.characterConfigs.push_back(name.AsString()); });
        // Only looked up here; ReadGeneralReferences resolves the name once templates exist. The
        // same goes for excludeItems below.
        r["mergeRewardItem"];
        g.mergeRewardLevel = r.IntAtLeast("mergeRewardLevel", 0);
        g.mergeRewardCondition = r.IntAtLeast("mergeRewardCondition", 0);
        r["excludeItems"];
        if (auto levels = r.Optional("_levelList"))
            levels->ForEach([&](const JsonIn& l) { g._levelList.push_back(l.AsInt()); });
        r.Finish();
    });
}

void CatalogueLoader::ReadTemplates() {
    for (const auto& name : _allItemNames) {
        Try([&] {
            std::string address = std::string(GameCatalogue::TemplatesFolder) + "/" + name;
            ContentReader r(Assets::Read(address));
            auto t = std::make_unique<ItemTemplate>();
            t->file = Assets::DisplayName(address);
            t->name = r.Text("name");
            if (t->name != name) r["name"].Fail("\"" + name + "\", the file's name");
            t->className = r.Text("class");
            if (!IsItemClassName(t->className)) r["class"].Fail("the name of an item class");
            // Fog has no chain, looks or level, so its record ends here and its Config is never
            // linked.
            if (t->className == "GameFog") {
                r.Finish();
                _cat._templates.push_back(std::move(t));
                return;
            }
            t->configId = r.Text("_config");
            auto skins = r["skins"];
            skins.ForEach([&](const JsonIn& s) {
                std::string look = s.AsString();
                if (look.empty()) s.Fail("a non-empty look");
                t->skins.push_back(look);
            });
            auto skin = r["skin"];
            std::string text = skin.AsString();
            std::size_t used = 0;
            int level = 0;
            try {
                level = std::stoi(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // stoi stops at the first non-digit, so "3x" gives 3 with used = 1 and fails against
            // the size of 2. For an empty text both sizes are 0, and the level left at 0 is what
            // refuses it.
            if (used != text.size() || level < 1 || level > t->SkinCount())
                skin.Fail("the name of one of its skins, \"1\" to \"" +
                          std::to_string(t->SkinCount()) + "\"");
            t->level = level;
            r.Finish();
            _cat._templates.push_back(std::move(t));
        });
    }
}

void CatalogueLoader::LinkTemplates() {
    for (auto& t : _cat._templates) {
        // A template whose chain failed to load would only repeat that chain's error.
        if (t->className == "GameFog" || _unloadedChainPrefabs.count(t->name)) continue;
        Try([&] {
            const GameUpgradeableConfig* chain = _cat.FindChain(t->configId);
            JsonIn node = JsonIn(
                Assets::LoadJson(std::string(GameCatalogue::TemplatesFolder) + "/" + t->name),
                t->file)["_config"];
            if (!chain) node.Fail("the id of a chain in assets/items/chains/");
            if (chain->prefab != t.get())
                node.Fail("a chain whose prefab is this template (" + chain->file + " names " +
                          chain->prefab->name + ")");
            if (t->level > chain->openLevel)
                node.Fail("a chain that has the template's level " + std::to_string(t->level));
            // Set only after all checks, so a template without Config is one whose link failed, or
            // fog. CheckLevelIn relies on this.
            t->Config = chain;
        });
    }
}

void CatalogueLoader::ReadGeneralReferences() {
    auto& g = _cat.generalConfig;
    // Names whose template failed to load are left out, so allItems holds no null pointers and can
    // be shorter than the file's list.
    for (const auto& name : _allItemNames)
        if (const ItemTemplate* t = _cat.FindTemplate(name)) g.allItems.push_back(t);
    Try([&] {
        JsonIn root = Assets::Read(GameCatalogue::GeneralAddress);
        JsonIn reward = root["mergeRewardItem"];
        // A null name means no reward item, and the reward level is then not compared with any
        // chain.
        if (!reward.raw().is_null()) {
            g.mergeRewardItem = TemplateRef(reward, true);
            CheckLevelIn(root["mergeRewardLevel"], g.mergeRewardItem, g.mergeRewardLevel);
        }
        root["excludeItems"].ForEach(
            [&](const JsonIn& name) { g.excludeItems.push_back(TemplateRef(name, true)); });
        if (!g.GetItemPrefab("GameFog"))
            root["allItems"].Fail("a list that holds the fog's template (class GameFog)");
    });
}

// Never returns null, because Fail throws. needChain refuses fog but does not promise that Config
// is set: while chains are being read, it is not linked yet.
const ItemTemplate* CatalogueLoader::TemplateRef(const GameCatalogue& cat, const JsonIn& node,
                                                 bool needChain) {
    std::string name = node.AsString();
    const ItemTemplate* t = cat.FindTemplate(name);
    if (!t)
        node.Fail("the name of a template listed in allItems of " +
                  Assets::DisplayName(GameCatalogue::GeneralAddress));
    if (needChain && t->className == "GameFog") node.Fail("a template of a leveled item");
    return t;
}

// For a chain with openLevel 5, levels 1 to 5 pass and 6 fails at the given node.
void CatalogueLoader::CheckLevelIn(const JsonIn& node, const ItemTemplate* item, int level) {
    if (!item || !item->Config) return;  // the template's own problem is reported already
    int top = item->Config->openLevel;
    if (level < 1 || level > top)
        node.Fail("a level of " + item->name + "'s chain, 1 to " + std::to_string(top));
}

}  // namespace Game::Logics::Gameplay
