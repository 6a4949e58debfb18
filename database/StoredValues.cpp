/*
 * Holds the numbers of a parsed save document against the configuration, and the presence of one
 * record against another. The checks only read the document, share no state and can run in any
 * order. Values are reached through JsonIn, so a failure carries the path of the field, and the
 * first mismatch ends the check by throwing.
 */
#include "database/StoredValues.h"

#include <algorithm>
#include <string>

#include "database/PlayerDbo.h"
#include "database/bag/GameInventoryDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "database/shop/GameShopDbo.h"

namespace Game::Logics::Database::StoredValues {
namespace {

// The first line with this id over the categories in order, or null when none has it. The pointer
// leads into `shop` and is valid only as long as that is.
const Gameplay::GameShopGoodsConfig* FindLine(const Gameplay::GameShopConfig& shop,
                                              std::string_view id) {
    for (const auto& category : shop.gameShopCategories)
        if (const auto* line = category.FindGoods(id)) return line;
    return nullptr;
}

}  // namespace

void CheckWrittenTogether(const engine::JsonIn& document, bool questsWritten) {
    auto lacks = [&](const char* key, const char* other) {
        if (document.Has(key) && !document.Has(other))
            throw engine::ContentError(document.file() + ": /" + other +
                                       ": missing; a save that holds " + key +
                                       " holds it too (a first start writes both)");
    };
    // Asked in every game, while the reverse needs questsWritten: without quest graphs a bag
    // record stands alone rightly. A document with neither record passes both.
    lacks(GameQuestDbo::Key, Gameplay::GameInventoryDbo::Key);
    if (questsWritten) lacks(Gameplay::GameInventoryDbo::Key, GameQuestDbo::Key);
}

void CheckBagCapacity(const engine::JsonIn& document, const Gameplay::GameBagConfig& bag) {
    auto record = document.Optional(Gameplay::GameInventoryDbo::Key);
    if (!record) return;
    engine::JsonIn capacity = (*record)["capacity"];
    if (capacity.AsInt() > bag.MaxCapacity())
        capacity.Fail("at most the bag table's " + std::to_string(bag.MaxCapacity()) + " slots");
    // An item is stored only into a free slot: more items than slots were never written.
    engine::JsonIn items = (*record)["itemConfigs"];
    // Measured against the stored capacity, not the table's: with 5 slots owned, 5 items pass and
    // 6 fail, even if the table goes up to 20.
    if (items.Size() > static_cast<std::size_t>(capacity.AsInt()))
        items.Fail("at most " + std::to_string(capacity.AsInt()) + " items, one per slot");
}

void CheckPlayerLevel(const engine::JsonIn& document, const Gameplay::GameExpConfig& exp) {
    auto record = document.Optional(PlayerDbo::Key);
    // An empty table would leave the top at 0 and refuse even a new player's level 1, so nothing
    // is compared then.
    if (!record || exp.expConfigs.empty()) return;
    // The highest level is searched for, so the order of the table does not matter: 3, 1, 2 gives
    // 3.
    int top = 0;
    for (const auto& entry : exp.expConfigs)
        top = std::max(top, entry.level);
    engine::JsonIn level = (*record)["level"];
    if (level.AsInt() > top)
        level.Fail("at most the experience table's top level " + std::to_string(top));
}

void CheckShopStocks(const engine::JsonIn& document, const Gameplay::GameShopConfig& shop) {
    auto record = document.Optional(Gameplay::GameShopDbo::Key);
    if (!record) return;
    (*record)["goodsMap"].ForEachMember([&](const std::string& id, const engine::JsonIn& goods) {
        const auto* line = FindLine(shop, id);
        // Leaves only this member's callback; the remaining goods are still checked.
        if (!line) return;
        engine::JsonIn stock = goods["stock"];
        if (stock.AsInt() > line->stock)
            stock.Fail("at most the line's stock " + std::to_string(line->stock));
    });
}

}  // namespace Game::Logics::Database::StoredValues
