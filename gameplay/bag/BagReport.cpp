/*
 * Builds a JSON snapshot of the bag views from the live view objects, changing nothing in them.
 * The strip, the popup and the detail panel are read one after another and joined at the end. A
 * view that is missing or closed is reported as not shown, so the result has the same four keys in
 * every state.
 */
#include "gameplay/bag/BagReport.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "gameplay/bag/GameInventory.h"
#include "gameplay/bag/GameInventoryCell.h"
#include "gameplay/bag/GameInventoryItemList.h"
#include "gameplay/bag/GameItemDetail.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameContext.h"
#include "global/Context.h"

namespace Game::Logics::Gameplay {
namespace {

engine::Json Item(const GameBlockUpgradeableItem& item) {
    return engine::Json{{"name", item._template ? item._template->name : ""},
                        {"level", item.Level()},
                        {"cooling", item.IsCd()}};
}

}  // namespace

engine::Json BagReport(const GameInventoryItemList& strip) {
    engine::Json items = engine::Json::array();
    // References whose item is gone are left out, so an index in this array need not be a slot
    // number.
    for (const auto& ref : strip._items)
        if (const GameBlockUpgradeableItem* item = ref.Get()) items.push_back(Item(*item));

    engine::Json popup{{"shown", false}};
    if (const GameInventory* bag = GameInventory::Find(); bag && bag->shown()) {
        engine::Json slots = engine::Json::array();
        // The loop ends at the first null Cell, normally the one past the last. Empty slots are
        // written as null to keep array index and slot index equal: three slots holding one item,
        // plus the buy slot, give [item, null, null, {"buy": cost}].
        for (std::size_t i = 0; const GameInventoryCell* cell = bag->Cell(i); ++i) {
            if (cell->_isBuy)
                slots.push_back(engine::Json{{"buy", cell->GetCost()}});
            else if (const GameBlockUpgradeableItem* item = cell->_item.Get())
                slots.push_back(Item(*item));
            else
                slots.push_back(nullptr);
        }
        popup = engine::Json{{"shown", true}, {"slots", std::move(slots)}};
    }

    engine::Json detail{{"shown", false}};
    // The context hands out the panel by its base type; the cast yields null when there is none or
    // it is another kind.
    const auto* panel =
        dynamic_cast<const GameItemDetail*>(Global::Context::Of<ItemDetailPanel>().Get());
    if (panel && panel->shown() && panel->config())
        detail = engine::Json{{"shown", true},
                              {"chain", panel->config()->id},
                              {"level", panel->level()},
                              {"title", panel->_textTitle ? panel->_textTitle->text : ""}};
    // The strip's "+": the price of the next slot while it shows, else null.
    engine::Json stripBuy = nullptr;
    if (const engine::GameObject* buy = strip._buySlot.Get(); buy && buy->activeSelf())
        stripBuy = strip._buyCost ? strip._buyCost->text : "";
    return engine::Json{{"strip", std::move(items)},
                        {"stripBuy", std::move(stripBuy)},
                        {"popup", std::move(popup)},
                        {"detail", std::move(detail)}};
}

}  // namespace Game::Logics::Gameplay
