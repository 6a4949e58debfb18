// The tables beside the chains: currencies, bag, experience with its rewards, the duplicate's
// bubble and the starting board.
#include "config/CatalogueLoader.h"

#include <filesystem>

#include "config/ContentReader.h"
#include "engine/Assets.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::Assets;
using engine::JsonIn;

// The last part of an address: "a/b/gold" gives "gold".
std::string Leaf(const std::string& address) {
    return std::filesystem::path(address).filename().string();
}

}  // namespace

// Loads one currency per file of the props folder. Rewards and shop lines look currencies up by
// id, so this has to come before them. A file with a fault is reported and left out, and the
// others still load.
void CatalogueLoader::ReadProps() {
    std::vector<std::string> addresses;
    // If listing the folder fails, addresses stays empty and the loop below does nothing.
    Try([&] { addresses = ListFolder(GameCatalogue::PropsFolder); });
    for (const auto& address : addresses) {
        Try([&] {
            ContentReader r(Assets::Read(address));
            auto prop = std::make_unique<GameProp>();
            prop->file = Assets::DisplayName(address);
            prop->id = r.Text("id");
            // Tying the id to the file name also keeps ids unique within the folder.
            if (prop->id != Leaf(address))
                r["id"].Fail("\"" + Leaf(address) + "\", the file's name");
            prop->icon = r.Text("icon");
            prop->iconBig = r.Text("iconBig");
            prop->shopIcon = r.Text("shopIcon");
            prop->type = r.Enum<PropType>("type", PropTypeNames);
            // Compares with the currencies accepted so far, so of two files with the same type the
            // one listed first is kept and the other is reported.
            for (const auto& other : _cat._props)
                if (other->type == prop->type)
                    r["type"].Fail("a type no other currency has (" + other->file + ")");
            prop->propName = r.Text("propName");
            prop->propDesc = r.Text("propDesc");
            r.Finish();
            _cat._props.push_back(std::move(prop));
        });
    }
}

// The slots have no Try of their own: the first faulty one ends the reading of the bag, and the
// slots before it stay in the catalogue.
void CatalogueLoader::ReadBag() {
    Try([&] {
        ContentReader r(Assets::Read(GameCatalogue::BagAddress));
        auto list = r["capacityConfigs"];
        list.ForEach([&](const JsonIn& node) {
            ContentReader c(node);
            _cat.bagConfig.capacityConfigs.push_back({c.Int("cost")});
            c.Finish();
        });
        if (_cat.bagConfig.capacityConfigs.empty()) list.Fail("at least one bag slot");
        r.Finish();
    });
}

// Reads a reward of either kind, then resolves the reference that rewardType asks for. It has no
// Try, so faults travel to the caller, which decides how much is dropped with the reward.
GameReward CatalogueLoader::ReadReward(const GameCatalogue& cat, const JsonIn& node) {
    ContentReader r(node);
    GameReward reward;
    reward.rewardType = r.Enum<RewardType>("rewardType", RewardTypeNames);
    // Both references are optional at this point because only rewardType decides which one is
    // required; itemLevel and rewardNum must be present for both kinds.
    auto prop = r.Optional("prop");
    auto item = r.Optional("item");
    reward.itemLevel = r.Int("itemLevel");
    reward.rewardNum = r.Int("rewardNum");
    if (reward.rewardType == RewardType::Prop) {
        if (!prop) r["prop"].Fail("the id of a currency in assets/config/props/");
        reward.prop = cat.FindProp(prop->AsString());
        if (!reward.prop) prop->Fail("the id of a currency in assets/config/props/");
        if (reward.rewardNum < 1) r["rewardNum"].Fail("a positive amount");
    } else {
        if (!item) r["item"].Fail("the name of a template in allItems");
        // The template must build leveled items, since the level check that follows needs its
        // chain.
        reward.item = TemplateRef(cat, *item, true);
        CheckLevelIn(r["itemLevel"], reward.item, reward.itemLevel);
    }
    r.Finish();
    return reward;
}

// Fills the experience table in file order. CheckExpLevels looks for gaps afterwards, so entries
// need not be sorted here.
void CatalogueLoader::ReadExp() {
    Try([&] {
        ContentReader r(Assets::Read(GameCatalogue::ExpAddress));
        auto list = r["expConfigs"];
        list.ForEach([&](const JsonIn& node) {
            Try([&] {
                ContentReader e(node);
                ExpConfig c;
                c.level = e.IntAtLeast("level", 1);
                // A repeated level is rejected and the entry read first stays, so a lookup by
                // level has one answer.
                if (_cat.expConfig.FindExpConfig(c.level)) e["level"].Fail("a level listed once");
                c.exp = e.IntAtLeast("exp", 1);
                // Each reward has its own Try: a faulty one is reported and left out, while the
                // level keeps its threshold and its other rewards.
                e["rewards"].ForEach(
                    [&](const JsonIn& rw) { Try([&] { c.rewards.push_back(ReadReward(rw)); }); });
                e.Finish();
                _cat.expConfig.expConfigs.push_back(std::move(c));
            });
        });
        // Counts the entries in the file, not those accepted. Entries that failed have their own
        // messages, so an empty table is reported either way, which CheckExpLevels relies on.
        if (list.Size() == 0) list.Fail("at least one level");
        r.Finish();
    });
}

// Writes straight into the catalogue's look, so after a fault the fields read before it keep their
// new values and the rest keep their old ones.
void CatalogueLoader::ReadBubble() {
    Try([&] {
        ContentReader r(Assets::Read(GameCatalogue::BubbleAddress));
        // Fail throws, so the parsed colour is dereferenced only when there is one.
        auto colour = [&](std::string_view key) {
            JsonIn node = r[key];
            auto c = ZRKit::UI::Theme::ParseColor(node.AsString());
            if (!c) node.Fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return *c;
        };
        BubbleLook& b = _cat.duplicateBubble;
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

// Fills the cells row by row, so the cell at row r and column c, both from 0, lands at index r *
// MaxCol + c. The size checks keep that mapping true. There is no Try per cell: the first fault
// ends the reading.
void CatalogueLoader::ReadStartBoard() {
    Try([&] {
        ContentReader r(Assets::Read(GameCatalogue::StartBoardAddress));
        auto rows = r["rows"];
        if (rows.Size() != StartBoardLayout::MaxRow)
            rows.Fail(std::to_string(StartBoardLayout::MaxRow) + " rows");
        auto& cells = _cat.startBoard.cells;
        rows.ForEach([&](const JsonIn& row) {
            if (row.Size() != StartBoardLayout::MaxCol)
                row.Fail(std::to_string(StartBoardLayout::MaxCol) + " cells");
            row.ForEach([&](const JsonIn& node) {
                StartCell cell;
                // A null node is an empty cell. It is still added below, because leaving it out
                // would shift every later cell.
                if (!node.raw().is_null()) {
                    ContentReader c(node);
                    if (auto item = c.Optional("item")) {
                        cell.item = TemplateRef(*item, true);
                        cell.level = c.Int("level");
                        CheckLevelIn(c["level"], cell.item, cell.level);
                    }
                    // Fog is independent of the item: a cell may have either, both or neither.
                    // "full" and "unlockAll" share the same fog name and differ in the flag.
                    if (auto fog = c.Optional("fog")) {
                        std::string kind = fog->AsString();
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

}  // namespace Game::Logics::Gameplay
