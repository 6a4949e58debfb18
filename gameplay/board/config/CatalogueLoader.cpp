/*
 * Fills a catalogue from JSON files in one fixed pass and checks the data while reading it.
 * Templates are read first as plain names and ids, chains then point at templates, and a linking
 * step points the templates back at their chains. Later steps use those links to check item levels
 * in spawn lists, rewards and the start board. Try wraps separate files or entries, so that a
 * failure in one need not stop the rest, and a new object joins the catalogue at the end of its
 * own reading. Steps share cat_, allItemNames_, chainAddress_ and problems_, which makes their
 * order in Run matter.
 */
#include "gameplay/board/config/CatalogueLoader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/Assets.h"
#include "engine/Theme.h"
#include "gameplay/board/config/ContentReader.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::Assets;
using engine::JsonIn;

// Accepts 36 characters in groups of 8-4-4-4-12: dashes at indexes 8, 13, 18 and 23, hex digits of
// either case elsewhere.
bool IsGuid(const std::string& id) {
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Fails both ways round: a dash in a digit's place and a digit in a dash's place.
        if (dash != (id[i] == '-')) return false;
        // The cast is needed because isxdigit is undefined for negative char values, which
        // non-ASCII bytes can give.
        if (!dash && !std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
    }
    return true;
}

// Keeps what follows the last slash, so "a/b" gives "b". ReadProps compares this with the id
// inside the file.
std::string Leaf(const std::string& address) {
    return std::filesystem::path(address).filename().string();
}

}  // namespace

// Turns the .json files directly inside a folder into addresses without the extension, the form
// Assets::Read takes. Subfolders are not entered.
std::vector<std::string> CatalogueLoader::ListFolder(const std::string& folder) {
    std::vector<std::string> addresses;
    std::error_code ec;
    auto dir = Assets::PathOf(folder, "");
    for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".json") continue;
        addresses.push_back(folder + "/" + entry.path().stem().string());
    }
    // A folder that cannot be opened gives an empty range and sets ec, so the loop above does
    // nothing and the failure surfaces here. An existing but empty folder gives an empty list and
    // no error.
    if (ec)
        throw engine::ContentError(Assets::DisplayName(folder, "/") +
                                   ": missing folder (looked in " + dir.string() + ")");
    // Directory order is unspecified. Sorting fixes the load order, and with it which of two files
    // with the same id or type gets blamed as the second.
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

// The order follows the dependencies. ReadChains looks up templates, LinkTemplates needs the
// chains, and CheckLevelIn needs the Config pointers that LinkTemplates sets. ReadExp needs the
// currencies from ReadProps, and CheckCurrencies needs both those and the allItems list built by
// ReadGeneralReferences.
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
    ReadStartBoard();
    ReadBubble();
    CheckCurrencies();
}

// The scalar settings and the names in allItems; the other references wait for the templates.
void CatalogueLoader::ReadGeneral() {
    Try([&] {
        ContentReader r(Assets::Read(GameCatalogue::GeneralAddress));
        auto& g = cat_.generalConfig;
        g.restoreEnergyCd = r.IntAtLeast("restoreEnergyCd", 1);
        g.maxEnergy = r.IntAtLeast("maxEnergy", 1);
        g.initGold = r.IntAtLeast("initGold", 0);
        g.initDiamond = r.IntAtLeast("initDiamond", 0);
        std::set<std::string> seen;
        r["allItems"].ForEach([&](const JsonIn& name) {
            std::string n = name.AsString();
            // insert returns false in second when the name is already in the set, so the repeat is
            // reported at its own place in the list.
            if (!seen.insert(n).second) name.Fail("a template listed once");
            allItemNames_.push_back(n);
        });
        r["characterConfigs"].ForEach(
            [&](const JsonIn& name) { g.characterConfigs.push_back(name.AsString()); });
        // The value is not used yet, since no template exists at this point. ReadGeneralReferences
        // opens the same file again and resolves it, and does the same for excludeItems.
        r["mergeRewardItem"];
        g.mergeRewardLevel = r.IntAtLeast("mergeRewardLevel", 0);
        g.mergeRewardCondition = r.IntAtLeast("mergeRewardCondition", 0);
        r["excludeItems"];
        if (auto levels = r.Optional("_levelList"))
            levels->ForEach([&](const JsonIn& l) { g._levelList.push_back(l.AsInt()); });
        r.Finish();
    });
}

// Reads one file per name in allItems, so a template file that is not listed there is not loaded.
// The link to the chain stays open: at this point configId is just text.
void CatalogueLoader::ReadTemplates() {
    for (const auto& name : allItemNames_) {
        Try([&] {
            std::string address = std::string(GameCatalogue::TemplatesFolder) + "/" + name;
            ContentReader r(Assets::Read(address));
            auto t = std::make_unique<ItemTemplate>();
            t->file = Assets::DisplayName(address);
            t->name = r.Text("name");
            // The name is the key by which other files refer to the template, so it has to agree
            // with the address it was loaded from.
            if (t->name != name) r["name"].Fail("\"" + name + "\", the file's name");
            t->className = r.Text("class");
            if (!IsItemClassName(t->className)) r["class"].Fail("the name of an item class");
            // Fog has no levels, so its file ends after the class: no _config, skins or skin is
            // read, and the template is stored without them.
            if (t->className == "GameFog") {
                r.Finish();
                cat_.templates_.push_back(std::move(t));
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
            // The skin is a level written as text. stoi stops at the first character it cannot use
            // and reports in used how many it took: "3" gives used 1 of 1 and level 3, while "3a"
            // gives used 1 of 2 and is rejected. Empty text throws and leaves level 0, which the
            // range test refuses.
            std::size_t used = 0;
            int level = 0;
            try {
                level = std::stoi(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != text.size() || level < 1 || level > t->SkinCount())
                skin.Fail("the name of one of its skins, \"1\" to \"" +
                          std::to_string(t->SkinCount()) + "\"");
            t->level = level;
            r.Finish();
            cat_.templates_.push_back(std::move(t));
        });
    }
}

void CatalogueLoader::ReadChains() {
    std::vector<std::string> addresses;
    // The listing has its own Try: if the folder is missing, addresses stays empty and the loop
    // below has nothing to do.
    Try([&] { addresses = ListFolder(GameCatalogue::ChainsFolder); });
    for (const auto& address : addresses)
        Try([&] { ReadChain(address); });
}

// Reads one chain and stores it if its own fields hold together. Products may point at templates
// whose chains are still unread, so their levels are left to CheckSpawnLevels.
void CatalogueLoader::ReadChain(const std::string& address) {
    JsonIn root = Assets::Read(address);
    ContentReader r(root);
    auto chain = std::make_unique<GameUpgradeableConfig>();
    chain->file = Assets::DisplayName(address);
    chain->id = r.String("id");
    if (!IsGuid(chain->id)) r["id"].Fail("a 36-character GUID");
    // Compares with the chains accepted so far, so the later file in sorted order takes the blame
    // and the message names the earlier one.
    for (const auto& other : cat_.chains_)
        if (other->id == chain->id) r["id"].Fail("an id no other chain has (" + other->file + ")");
    chain->category = r.String("category");
    chain->prefab = TemplateRef(r["prefab"], true);
    // One half of a two-way check: the chain's template must name this chain. LinkTemplates checks
    // the other half, which catches a second template that claims the same chain.
    if (chain->prefab->configId != chain->id)
        r["prefab"].Fail("a template whose _config is this chain's id");
    if (auto list = r.Optional("_openLevelList"))
        list->ForEach([&](const JsonIn& l) { chain->_openLevelList.push_back(l.AsInt()); });
    chain->openLevel = r.IntAtLeast("openLevel", 1);
    // Each level needs a look of its own, so a template with 5 skins allows an openLevel from 1 to
    // 5.
    if (chain->openLevel > chain->prefab->SkinCount())
        r["openLevel"].Fail("at most " + std::to_string(chain->prefab->SkinCount()) +
                            ", the number of looks of its template " + chain->prefab->name);
    if (auto convert = r.Optional("convertItem")) chain->convertItem = TemplateRef(*convert, true);
    auto list = r["dataList"];
    if (list.Size() != static_cast<std::size_t>(chain->openLevel))
        list.Fail("one entry per level, " + std::to_string(chain->openLevel) + " entries");
    // Each level has its own Try, so several bad levels can be reported in one run. The chain is
    // still stored with the levels that passed, which leaves dataList shorter than openLevel.
    list.ForEach([&](const JsonIn& node) { Try([&] { ReadLevel(*chain, node); }); });
    r.Finish();
    // Must come before the move, which empties chain. The raw pointer stays a valid key because
    // moving a unique_ptr does not move the object it owns.
    chainAddress_[chain.get()] = address;
    cat_.chains_.push_back(std::move(chain));
}

// Builds the level in a local value and appends it as the last step, so a level that fails halfway
// leaves nothing in the chain.
void CatalogueLoader::ReadLevel(GameUpgradeableConfig& chain, const JsonIn& node) {
    ContentReader r(node);
    GameUpgradeableData d;
    d.level = r.Int("level");
    // Levels run from 1 without gaps, in file order: with two entries stored, the next one must
    // say 3. A rejected entry is not stored, so the entries after it fail this test as well.
    int expected = static_cast<int>(chain.dataList.size()) + 1;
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
    // Both counts are at least 1 by now, so a spawnCount of 4 allows a minBasicCount from 1 to 4.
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
    // Tests just the amount that belongs to the level's spawnType: a Gold level with gold 0 fails,
    // but its diamond may be 0. For types not in this table no amount is required.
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
        entry.spawnItem = TemplateRef(s["spawnItem"], true);
        entry.level = s.IntAtLeast("level", 1);
        // In Fixed mode the amount decides how many come out, so 0 would make the entry pointless.
        // In other modes 0 is accepted.
        entry.fixedAmount = s.IntAtLeast("fixedAmount", d.spawnMode == SpawnMode::Fixed ? 1 : 0);
        entry.weight = s.Float("weight");
        // Weights of 0.5, 0 and 0.5 have the running sums 0.5, 0.5 and 1, so the second product
        // could not be told from the first. Writing the test as a negated comparison also rejects
        // NaN.
        if (d.spawnMode == SpawnMode::Weight && !(entry.weight > 0))
            s["weight"].Fail("a positive weight (equal running sums cannot be told apart)");
        sum += entry.weight;
        if (auto range = s.Optional("_levelRange"))
            range->ForEach([&](const JsonIn& l) { entry._levelRange.push_back(l.AsInt()); });
        s.Finish();
        d.spawnData.push_back(std::move(entry));
    });
    if (d.spawnType == SpawnType::Item && d.spawnData.empty())
        spawns.Fail("at least one product for an Item spawner");
    // The tolerance absorbs float rounding: 0.3, 0.3 and 0.4 pass, while 0.5 and 0.4 give 0.9 and
    // fail. A single product is exempt, since its weight has nothing to compete with.
    if (d.spawnType == SpawnType::Item && d.spawnMode == SpawnMode::Weight &&
        d.spawnData.size() > 1 && std::abs(sum - 1.0f) > 0.001f)
        spawns.Fail("weights that add up to 1 (they add up to " + std::to_string(sum) + ")");
    r.Finish();
    chain.dataList.push_back(std::move(d));
}

// Turns each configId into a pointer to the chain. A template whose checks fail keeps no Config,
// and CheckLevelIn takes that as a sign to stay quiet.
void CatalogueLoader::LinkTemplates() {
    for (auto& t : cat_.templates_) {
        if (t->className == "GameFog") continue;
        Try([&] {
            const GameUpgradeableConfig* chain = cat_.FindChain(t->configId);
            // The template kept just the text of _config, so the JSON is fetched again to get a
            // node that can name the exact place in an error.
            JsonIn node = JsonIn(
                Assets::LoadJson(std::string(GameCatalogue::TemplatesFolder) + "/" + t->name),
                t->file)["_config"];
            if (!chain) node.Fail("the id of a chain in assets/items/chains/");
            // Two templates may carry the same _config, but a chain has one prefab, so the other
            // template fails here.
            if (chain->prefab != t.get())
                node.Fail("a chain whose prefab is this template (" + chain->file + " names " +
                          chain->prefab->name + ")");
            if (t->level > chain->openLevel)
                node.Fail("a chain that has the template's level " + std::to_string(t->level));
            // Set after the checks, so a linked template has a level that its chain really
            // reaches.
            t->Config = chain;
        });
    }
}

// Products at levels their chains have, once every chain is known.
void CatalogueLoader::CheckSpawnLevels() {
    for (const auto& chain : cat_.chains_) {
        // The parsed chain does not keep its JSON nodes. They are fetched again through the
        // address saved by ReadChain, so an error can point at the product's level.
        JsonIn list = Assets::Read(chainAddress_[chain.get()])["dataList"];
        // With a rejected level missing from dataList, index k would no longer mean the same entry
        // in both lists.
        if (list.Size() != chain->dataList.size()) continue;  // already reported
        for (std::size_t k = 0; k < chain->dataList.size(); ++k) {
            const auto& data = chain->dataList[k];
            JsonIn spawns = list.At(k)["spawnData"];
            // Index j matches in both lists because ReadLevel stores a product for each node or
            // drops the whole level.
            for (std::size_t j = 0; j < data.spawnData.size(); ++j) {
                const auto& entry = data.spawnData[j];
                Try([&] { CheckLevelIn(spawns.At(j)["level"], entry.spawnItem, entry.level); });
            }
        }
    }
}

void CatalogueLoader::ReadGeneralReferences() {
    auto& g = cat_.generalConfig;
    // Keeps the order of the file. A name without a template is skipped, because reading that
    // template has failed earlier.
    for (const auto& name : allItemNames_)
        if (const ItemTemplate* t = cat_.FindTemplate(name)) g.allItems.push_back(t);
    Try([&] {
        JsonIn root = Assets::Read(GameCatalogue::GeneralAddress);
        JsonIn reward = root["mergeRewardItem"];
        // A null reward is allowed and leaves mergeRewardItem unset. mergeRewardLevel then has no
        // chain to be measured against and is not checked here.
        if (!reward.raw().is_null()) {
            g.mergeRewardItem = TemplateRef(reward, true);
            CheckLevelIn(root["mergeRewardLevel"], g.mergeRewardItem, g.mergeRewardLevel);
        }
        root["excludeItems"].ForEach(
            [&](const JsonIn& name) { g.excludeItems.push_back(TemplateRef(name, true)); });
        // Looks in the allItems list filled above, so that loop has to run first.
        if (!g.GetItemPrefab("GameFog"))
            root["allItems"].Fail("a list that holds the fog's template (class GameFog)");
    });
}

void CatalogueLoader::ReadProps() {
    std::vector<std::string> addresses;
    Try([&] { addresses = ListFolder(GameCatalogue::PropsFolder); });
    for (const auto& address : addresses) {
        Try([&] {
            ContentReader r(Assets::Read(address));
            auto prop = std::make_unique<GameProp>();
            prop->file = Assets::DisplayName(address);
            prop->id = r.Text("id");
            if (prop->id != Leaf(address))
                r["id"].Fail("\"" + Leaf(address) + "\", the file's name");
            prop->icon = r.Text("icon");
            prop->iconBig = r.Text("iconBig");
            prop->shopIcon = r.Text("shopIcon");
            prop->type = r.Enum<PropType>("type", PropTypeNames);
            // Currencies are also looked up by type, as CheckCurrencies does, so two files of one
            // type would make the answer ambiguous.
            for (const auto& other : cat_.props_)
                if (other->type == prop->type)
                    r["type"].Fail("a type no other currency has (" + other->file + ")");
            prop->propName = r.Text("propName");
            prop->propDesc = r.Text("propDesc");
            r.Finish();
            cat_.props_.push_back(std::move(prop));
        });
    }
}

void CatalogueLoader::ReadBag() {
    Try([&] {
        ContentReader r(Assets::Read(GameCatalogue::BagAddress));
        auto list = r["capacityConfigs"];
        list.ForEach([&](const JsonIn& node) {
            ContentReader c(node);
            cat_.bagConfig.capacityConfigs.push_back({c.Int("cost")});
            c.Finish();
        });
        // Slots are appended in file order, and an empty list is refused once the loop is done.
        if (cat_.bagConfig.capacityConfigs.empty()) list.Fail("at least one bag slot");
        r.Finish();
    });
}

// Reads one reward, which gives either a currency or an item. Its failures go to the caller, and
// ReadExp wraps each call in a Try.
GameReward CatalogueLoader::ReadReward(const JsonIn& node) {
    ContentReader r(node);
    GameReward reward;
    reward.rewardType = r.Enum<RewardType>("rewardType", RewardTypeNames);
    // Both keys are looked up before the type is considered, so a reward may carry the one it does
    // not use.
    auto prop = r.Optional("prop");
    auto item = r.Optional("item");
    reward.itemLevel = r.Int("itemLevel");
    reward.rewardNum = r.Int("rewardNum");
    // A currency must come in an amount of at least 1. For an item the level is checked instead,
    // against the chain of its template.
    if (reward.rewardType == RewardType::Prop) {
        if (!prop) r["prop"].Fail("the id of a currency in assets/config/props/");
        reward.prop = cat_.FindProp(prop->AsString());
        if (!reward.prop) prop->Fail("the id of a currency in assets/config/props/");
        if (reward.rewardNum < 1) r["rewardNum"].Fail("a positive amount");
    } else {
        if (!item) r["item"].Fail("the name of a template in allItems");
        reward.item = TemplateRef(*item, true);
        CheckLevelIn(r["itemLevel"], reward.item, reward.itemLevel);
    }
    r.Finish();
    return reward;
}

void CatalogueLoader::ReadExp() {
    Try([&] {
        ContentReader r(Assets::Read(GameCatalogue::ExpAddress));
        auto list = r["expConfigs"];
        list.ForEach([&](const JsonIn& node) {
            // The nested Try calls limit the damage: a bad reward is dropped from its level, and a
            // bad level from the table, while reading goes on.
            Try([&] {
                ContentReader e(node);
                ExpConfig c;
                c.level = e.IntAtLeast("level", 1);
                if (cat_.expConfig.FindExpConfig(c.level)) e["level"].Fail("a level listed once");
                c.exp = e.IntAtLeast("exp", 1);
                e["rewards"].ForEach(
                    [&](const JsonIn& rw) { Try([&] { c.rewards.push_back(ReadReward(rw)); }); });
                e.Finish();
                cat_.expConfig.expConfigs.push_back(std::move(c));
            });
        });
        // Counts the entries in the file and not those accepted, so a list of nothing but bad
        // levels does not get this message on top.
        if (list.Size() == 0) list.Fail("at least one level");
        r.Finish();
    });
}

void CatalogueLoader::ReadBubble() {
    Try([&] {
        ContentReader r(Assets::Read(GameCatalogue::BubbleAddress));
        // Reads a required colour. The node is kept so that text ParseColor refuses is reported at
        // its own key.
        auto colour = [&](std::string_view key) {
            JsonIn node = r[key];
            auto c = engine::Theme::ParseColor(node.AsString());
            if (!c) node.Fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return *c;
        };
        BubbleLook& b = cat_.duplicateBubble;
        if (r.String("name") != "P_ItemEffectBubble") r["name"].Fail("\"P_ItemEffectBubble\"");
        b.size = r.FloatIn("size", 1, 400);
        b.fill = colour("fill");
        b.rim = colour("rim");
        b.rimWidth = r.FloatIn("rimWidth", 0, 50);
        b.shine = colour("shine");
        b.shineSize = r.FloatIn("shineSize", 0, 200);
        r.Finish();
    });
}

// Flattens the rows into one list of cells, row after row: the cell at row r and column c, both
// from 0, lands at r * MaxCol + c. The size checks on both loops keep that sum valid.
void CatalogueLoader::ReadStartBoard() {
    Try([&] {
        ContentReader r(Assets::Read(GameCatalogue::StartBoardAddress));
        auto rows = r["rows"];
        if (rows.Size() != StartBoardLayout::MaxRow)
            rows.Fail(std::to_string(StartBoardLayout::MaxRow) + " rows");
        auto& cells = cat_.startBoard.cells;
        rows.ForEach([&](const JsonIn& row) {
            if (row.Size() != StartBoardLayout::MaxCol)
                row.Fail(std::to_string(StartBoardLayout::MaxCol) + " cells");
            row.ForEach([&](const JsonIn& node) {
                StartCell cell;
                // A null node is an empty cell. It is still appended below, since leaving it out
                // would shift the cells after it.
                if (!node.raw().is_null()) {
                    ContentReader c(node);
                    // Item and fog are independent: a cell may have one, both or neither. The
                    // level is read just when there is an item.
                    if (auto item = c.Optional("item")) {
                        cell.item = TemplateRef(*item, true);
                        cell.level = c.Int("level");
                        CheckLevelIn(c["level"], cell.item, cell.level);
                    }
                    if (auto fog = c.Optional("fog")) {
                        std::string kind = fog->AsString();
                        // "full" and "unlockAll" name the same SetFullFog and differ in the flag
                        // alone.
                        if (kind == "full")
                            cell.fog = StartFog{"SetFullFog", false};
                        else if (kind == "half")
                            cell.fog = StartFog{"SetHalfFog", false};
                        else if (kind == "unlockAll")
                            cell.fog = StartFog{"SetFullFog", true};
                        else
                            fog->Fail("one of \"full\", \"half\", \"unlockAll\"");
                    }
                    c.Finish();
                }
                cells.push_back(cell);
            });
        });
        r.Finish();
    });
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
    // Problems are added to the list directly instead of through Fail, so one missing currency
    // does not hide the next.
    for (const Currency& c : currencies) {
        const GameUpgradeableConfig* chain = cat_.FindChain(c.id);
        std::string what = "the " + std::string(c.name) + " chain (" + std::string(c.id) + ")";
        if (!chain) {
            problems_.push_back(std::string(GameCatalogue::ChainsFolder) + ": " + what +
                                " is missing");
            continue;
        }
        if (!cat_.generalConfig.GetItemPrefabById(c.id))
            problems_.push_back(Assets::DisplayName(GameCatalogue::GeneralAddress) +
                                ": /allItems: " + what + " has no template in the list");
        // The path counts from 0, so a wrong spawnType at level 1 is reported at /dataList/0.
        for (std::size_t k = 0; k < chain->dataList.size(); ++k)
            if (chain->dataList[k].spawnType != c.type)
                problems_.push_back(chain->file + ": /dataList/" + std::to_string(k) +
                                    "/spawnType: expected " +
                                    std::to_string(static_cast<int>(c.type)) + " for " + what);
    }
    if (const auto* gold = cat_.FindChain(GameUpgradeableConfig::GoldId);
        gold && gold->openLevel < 3)
        problems_.push_back(gold->file +
                            ": /openLevel: expected at least 3 (expired duplicates "
                            "turn into level-3 gold)");
    for (PropType type : {PropType::Gold, PropType::Diamond, PropType::Energy, PropType::Exp})
        if (!cat_.FindProp(type))
            problems_.push_back(Assets::DisplayName(GameCatalogue::PropsFolder, "/") +
                                ": no currency description of type " +
                                std::to_string(static_cast<int>(type)));
}

// Finds a template by name and fails at the given node if there is none. needChain just keeps the
// fog out; it does not promise that Config is set, since ReadChain calls this before LinkTemplates
// has run.
const ItemTemplate* CatalogueLoader::TemplateRef(const JsonIn& node, bool needChain) const {
    std::string name = node.AsString();
    const ItemTemplate* t = cat_.FindTemplate(name);
    if (!t)
        node.Fail("the name of a template listed in allItems of " +
                  Assets::DisplayName(GameCatalogue::GeneralAddress));
    if (needChain && t->className == "GameFog") node.Fail("a template of a leveled item");
    return t;
}

// Useful from LinkTemplates onward: before that Config is unset and any level would pass. For a
// chain with openLevel 5, levels 1 to 5 pass, and 0 and 6 fail.
void CatalogueLoader::CheckLevelIn(const JsonIn& node, const ItemTemplate* item, int level) {
    if (!item || !item->Config) return;  // the template's own problem is reported already
    int top = item->Config->openLevel;
    if (level < 1 || level > top)
        node.Fail("a level of " + item->name + "'s chain, 1 to " + std::to_string(top));
}

}  // namespace Game::Logics::Gameplay
