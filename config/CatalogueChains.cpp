// The chains: each chain file with its levels, the products' levels and the currency chains.
#include "config/CatalogueLoader.h"

#include <cctype>
#include <cmath>

#include "config/ContentReader.h"
#include "engine/Assets.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::Assets;
using engine::JsonIn;

// Checks the shape only: 36 characters, dashes at the four fixed places (groups of 8-4-4-4-12) and
// hex digits of either case elsewhere. Braces around the id make it too long and fail.
bool IsGuid(const std::string& id) {
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // One comparison catches both a missing dash and a stray one.
        if (dash != (id[i] == '-')) return false;
        // The cast matters: isxdigit is undefined for negative values, which a plain char can hold
        // for non-ASCII text.
        if (!dash && !std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
    }
    return true;
}

}  // namespace

// Each file is read inside its own Try, so a broken chain does not keep the ones after it from
// loading.
void CatalogueLoader::ReadChains() {
    std::vector<std::string> addresses;
    Try([&] { addresses = ListFolder(GameCatalogue::ChainsFolder); });
    for (const auto& address : addresses) {
        // ReadChain appends to _chains as its very last step, so an unchanged size means that it
        // failed on the way. A chain with a bad level entry still counts as loaded, because those
        // errors are caught per entry.
        std::size_t before = _cat._chains.size();
        Try([&] { ReadChain(address); });
        if (_cat._chains.size() != before) continue;
        // A chain that did not load: its template's link to it is not a second fault.
        try {
            // Takes the prefab name from the raw JSON without the checks that just failed.
            // LinkTemplates skips the names collected here. A file that cannot be parsed has no
            // name to give, and its error was already met above, so it is ignored.
            const engine::Json& raw = Assets::LoadJson(address);
            if (raw.is_object() && raw.contains("prefab") && raw["prefab"].is_string())
                _unloadedChainPrefabs.insert(raw["prefab"].get<std::string>());
        } catch (const engine::ContentError&) {
        }
    }
}

// Needs the templates to be read already, since the prefab is looked up by name. Fail throws, so a
// chain that breaks a rule here never reaches the catalogue half filled.
void CatalogueLoader::ReadChain(const std::string& address) {
    JsonIn root = Assets::Read(address);
    ContentReader r(root);
    auto chain = std::make_unique<GameUpgradeableConfig>();
    chain->file = Assets::DisplayName(address);
    chain->id = r.String("id");
    if (!IsGuid(chain->id)) r["id"].Fail("a 36-character GUID");
    // Files come in sorted order, so of two chains with the same id the first by address stays and
    // the later one is refused.
    for (const auto& other : _cat._chains)
        if (other->id == chain->id) r["id"].Fail("an id no other chain has (" + other->file + ")");
    chain->category = r.String("category");
    chain->prefab = TemplateRef(r["prefab"], true);
    // This is one half of a two-way link: the chain's template must name the chain back.
    // LinkTemplates checks the other half, that a template's chain names that template.
    if (chain->prefab->configId != chain->id)
        r["prefab"].Fail("a template whose _config is this chain's id");
    if (auto list = r.Optional("_openLevelList"))
        list->ForEach([&](const JsonIn& l) { chain->_openLevelList.push_back(l.AsInt()); });
    chain->openLevel = r.IntAtLeast("openLevel", 1);
    // Each level needs a look to draw. With 5 skins on the template, openLevel may be 1 to 5, and
    // 6 fails.
    if (chain->openLevel > chain->prefab->SkinCount())
        r["openLevel"].Fail("at most " + std::to_string(chain->prefab->SkinCount()) +
                            ", the number of looks of its template " + chain->prefab->name);
    if (auto convert = r.Optional("convertItem")) chain->convertItem = TemplateRef(*convert, true);
    auto list = r["dataList"];
    // A wrong count gives up the whole chain. After this check, entry k of the file stands for
    // level k + 1.
    if (list.Size() != static_cast<std::size_t>(chain->openLevel))
        list.Fail("one entry per level, " + std::to_string(chain->openLevel) + " entries");
    // Each entry is checked against its own place, so one bad entry is reported once and not
    // again as a wrong level number for every entry after it.
    for (std::size_t k = 0; k < list.Size(); ++k)
        Try([&] { ReadLevel(*chain, list.At(k), static_cast<int>(k) + 1); });
    r.Finish();
    // The map is keyed by the object's address, which stays the same when the unique_ptr is moved
    // into the list. It must be stored before the move, because chain is null afterwards.
    // CheckSpawnLevels uses it to open the file again.
    _chainAddress[chain.get()] = address;
    _cat._chains.push_back(std::move(chain));
}

// Fills a local record and appends it only once every check has passed. A failing entry therefore
// leaves dataList shorter than the file's list, which CheckSpawnLevels looks for.
void CatalogueLoader::ReadLevel(GameUpgradeableConfig& chain, const JsonIn& node, int expected) {
    ContentReader r(node);
    GameUpgradeableData d;
    d.level = r.Int("level");
    // The third entry (k = 2) is called with expected = 3 and must say level 3; gaps, repeats and
    // a changed order all fail here.
    if (d.level != expected) r["level"].Fail("the entry's level, " + std::to_string(expected));
    d.salePrice = r.IntAtLeast("salePrice", 0);
    d.unlockPrice = r.IntAtLeast("unlockPrice", 0);
    d.name = r.Text("name");
    d.desc = r.Text("desc");
    d.spawnType = r.Enum<SpawnType>("spawnType", SpawnTypeNames);
    d.spawnBehavior = r.Enum<SpawnBehavior>("spawnBehavior", SpawnBehaviorNames);
    d.spawnMode = r.Enum<SpawnMode>("spawnMode", SpawnModeNames);
    d.isCostEnergy = r.Bool("isCostEnergy");
    d.spawnCount = r.IntAtLeast("spawnCount", 1);
    d.minBasicCount = r.IntAtLeast("minBasicCount", 1);
    // The lower bound was checked on reading, so a spawnCount of 5 accepts 1 to 5 here.
    if (d.minBasicCount > d.spawnCount)
        r["minBasicCount"].Fail("at most spawnCount (" + std::to_string(d.spawnCount) + ")");
    d.spawnCountRestoreTime = r.IntAtLeast("spawnCountRestoreTime", 1);
    d.isAutoRestoreCount = r.Bool("isAutoRestoreCount");
    d.spawnCd = r.FloatIn("spawnCd", 0, 1e7f);
    d.speedUpCost = r.IntAtLeast("speedUpCost", 0);
    d.speedUpByAd = r.Bool("speedUpByAd");
    d.openWay = r.Enum<ItemOpenWay>("openWay", ItemOpenWayNames);
    d.openTime = r.IntAtLeast("openTime", 1);
    d.gold = r.IntAtLeast("gold", 0);
    d.energy = r.IntAtLeast("energy", 0);
    d.diamond = r.IntAtLeast("diamond", 0);
    d.exp = r.IntAtLeast("exp", 0);
    d.isOpenDuplicate = r.Bool("isOpenDuplicate");
    d.canUnlockDuplicateByAd = r.Bool("canUnlockDuplicateByAd");
    d.unlockDuplicateCost = r.IntAtLeast("unlockDuplicateCost", 0);
    d.unlockDuplicateTimeout = r.IntAtLeast("unlockDuplicateTimeout", 1);
    d.triggerDuplicateChance = r.FloatIn("triggerDuplicateChance", 0, 1);

    // A currency item pays its own amount.
    struct Payout {
        SpawnType type;
        const char* field;
        int amount;
    };
    // Only the row matching the level's spawnType is tested: a Gold level with gold 0 fails on the
    // gold field, while an Item level may leave all four amounts at 0.
    for (const Payout& p :
         {Payout{SpawnType::Gold, "gold", d.gold}, Payout{SpawnType::Energy, "energy", d.energy},
          Payout{SpawnType::Diamond, "diamond", d.diamond}, Payout{SpawnType::Exp, "exp", d.exp}})
        if (d.spawnType == p.type && p.amount <= 0)
            r[p.field].Fail("a positive amount for this currency item");

    auto spawns = r["spawnData"];
    float sum = 0;
    spawns.ForEach([&](const JsonIn& e) {
        ContentReader s(e);
        GameUpgradeableSpawnData entry;
        // Only the template is resolved here. The product's chain may come later in the folder, so
        // its level is compared with that chain in CheckSpawnLevels.
        entry.spawnItem = TemplateRef(s["spawnItem"], true);
        entry.level = s.IntAtLeast("level", 1);
        // In Fixed mode the amount must be at least 1; in the other modes 0 is accepted.
        entry.fixedAmount = s.IntAtLeast("fixedAmount", d.spawnMode == SpawnMode::Fixed ? 1 : 0);
        entry.weight = s.Float("weight");
        // Written as a negation so that a NaN would be refused as well as zero and negative
        // weights.
        if (d.spawnMode == SpawnMode::Weight && !(entry.weight > 0))
            s["weight"].Fail("a positive weight (equal running sums cannot be told apart)");
        // Summed in every mode, but the total is judged only for weighted Item spawners below.
        sum += entry.weight;
        if (auto range = s.Optional("_levelRange"))
            range->ForEach([&](const JsonIn& l) { entry._levelRange.push_back(l.AsInt()); });
        s.Finish();
        d.spawnData.push_back(std::move(entry));
    });
    // Levels of the other spawn types may have an empty product list.
    if (d.spawnType == SpawnType::Item && d.spawnData.empty())
        spawns.Fail("at least one product for an Item spawner");
    // The tolerance absorbs rounding: three weights of 0.3333 add up to 0.9999 and pass, while 0.5
    // and 0.4 give 0.9 and fail. A single product may have any positive weight, as there is
    // nothing to share with.
    if (d.spawnType == SpawnType::Item && d.spawnMode == SpawnMode::Weight &&
        d.spawnData.size() > 1 && std::abs(sum - 1.0f) > 0.001f)
        spawns.Fail("weights that add up to 1 (they add up to " + std::to_string(sum) + ")");
    r.Finish();
    chain.dataList.push_back(std::move(d));
}

// Products at levels their chains have, once every chain is known.
void CatalogueLoader::CheckSpawnLevels() {
    for (const auto& chain : _cat._chains) {
        // The file is opened again so that an error can point at the exact level field; the loaded
        // records do not keep their place in the JSON.
        JsonIn list = Assets::Read(_chainAddress[chain.get()])["dataList"];
        // Once ReadLevel has dropped an entry, index k no longer means the same level in both
        // lists, and errors would land on the wrong entry.
        if (list.Size() != chain->dataList.size()) continue;  // already reported
        for (std::size_t k = 0; k < chain->dataList.size(); ++k) {
            const auto& data = chain->dataList[k];
            JsonIn spawns = list.At(k)["spawnData"];
            for (std::size_t j = 0; j < data.spawnData.size(); ++j) {
                const auto& entry = data.spawnData[j];
                // One Try per product, so several bad levels in a chain are each reported.
                Try([&] { CheckLevelIn(spawns.At(j)["level"], entry.spawnItem, entry.level); });
            }
        }
    }
}

// The four currency chains exist and pay their currency; the gold chain reaches level 3, the
// level an expired duplicate turns into.
void CatalogueLoader::CheckCurrencies() {
    struct Currency {
        std::string_view id;
        const char* name;
        SpawnType type;
    };
    const Currency currencies[] = {
        {GameUpgradeableConfig::DiamondId, "DiamondId", SpawnType::Diamond},
        {GameUpgradeableConfig::GoldId, "GoldId", SpawnType::Gold},
        {GameUpgradeableConfig::ExpId, "ExpId", SpawnType::Exp},
        {GameUpgradeableConfig::EnergyId, "EnergyId", SpawnType::Energy},
    };
    // Problems are added to the list directly instead of thrown, so one run names every fault of
    // all four currencies.
    for (const Currency& c : currencies) {
        const GameUpgradeableConfig* chain = _cat.FindChain(c.id);
        std::string what = "the " + std::string(c.name) + " chain (" + std::string(c.id) + ")";
        if (!chain) {
            _problems.push_back(Assets::DisplayName(GameCatalogue::ChainsFolder, "/") + ": " +
                                what + " is missing");
            // The remaining checks dereference the chain, so a missing one goes straight to the
            // next currency.
            continue;
        }
        // Relies on the item list that ReadGeneralReferences fills, so this check has to run after
        // it.
        if (!_cat.generalConfig.GetItemPrefabById(c.id))
            _problems.push_back(Assets::DisplayName(GameCatalogue::GeneralAddress) +
                                ": /allItems: " + what + " has no template in the list");
        for (std::size_t k = 0; k < chain->dataList.size(); ++k)
            if (chain->dataList[k].spawnType != c.type)
                _problems.push_back(chain->file + ": /dataList/" + std::to_string(k) +
                                    "/spawnType: expected " +
                                    std::to_string(static_cast<int>(c.type)) + " for " + what);
    }
    // A missing gold chain was reported in the loop, so it is passed over here. An openLevel of 2
    // is a problem, 3 is enough.
    if (const auto* gold = _cat.FindChain(GameUpgradeableConfig::GoldId);
        gold && gold->openLevel < 3)
        _problems.push_back(gold->file +
                            ": /openLevel: expected at least 3 (expired duplicates "
                            "turn into level-3 gold)");
    // Looks up the descriptions loaded by ReadProps, which must have run before.
    for (PropType type : {PropType::Gold, PropType::Diamond, PropType::Energy, PropType::Exp})
        if (!_cat.FindProp(type))
            _problems.push_back(Assets::DisplayName(GameCatalogue::PropsFolder, "/") +
                                ": no currency description of type " +
                                std::to_string(static_cast<int>(type)));
}

}  // namespace Game::Logics::Gameplay
