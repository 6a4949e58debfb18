// The bot spending gold as a player would: a decoration for each finished spot it can pay for,
// the next bag slot when the bag is full and an item must be parked, and a second spawner of a
// chain the open quests wait on (its spawner cooling or out of taps), one of each chain a room.
#include <algorithm>

#include "config/GameUpgradeableConfig.h"
#include "config/GameUpgradeableData.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/GameObject.h"
#include "gameplay/bag/GameInventoryItemList.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/map/SpotDecoration.h"
#include "shop/GameShopGoodsCell.h"
#include "tools/balance/Bot.h"

namespace balance {
namespace {

using namespace Game::Logics;
using Database::DB;

constexpr const char* Confirm = "Popup Root/CommonAlert/Panel/Buttons/Confirm";
constexpr const char* ShopRoot = "UI Root/Hall/Shop";

}  // namespace

bool Bot::Decorate() {
    std::vector<Gameplay::SpotDecoration*> spots;
    _game.FindAll(spots);
    for (Gameplay::SpotDecoration* spot : spots) {
        engine::GameObject* button = spot ? spot->button.Get() : nullptr;
        if (!button || !button->activeInHierarchy() || spot->Decorated() || !spot->Finished() ||
            spot->Price() > DB::player().gold || Refused("decorate " + spot->key))
            continue;
        const std::string key = spot->key;
        const engine::Ref<Gameplay::SpotDecoration> ref(spot);
        const Snapshot before = Take();
        if (Act(button->Path() + "/Face")) {
            _game.Wait(0.6);
            if (Act(Confirm)) _game.Wait(1);
        }
        Charge(before, false);
        if (ref && ref->Decorated())
            ++_run.decorations;
        else
            Refuse("decorate " + key);
        return true;
    }
    return false;
}

bool Bot::BuyBagSlot() {
    auto* strip = engine::FindObjectOfType<Gameplay::GameInventoryItemList>();
    engine::GameObject* plus = strip ? strip->_buySlot.Get() : nullptr;
    if (!plus || !plus->activeInHierarchy() || Refused("bag slot")) return false;
    const Snapshot before = Take();
    const int gold = DB::player().gold;
    Act(plus->Path());
    _game.Wait(0.8);
    Charge(before, false);
    if (DB::player().gold < gold)
        ++_run.bagSlotsBought;
    else
        Refuse("bag slot");  // too little gold: the game said so
    return true;
}

bool Bot::BuySpawners() {
    std::vector<Shop::GameShopGoodsCell*> cells;
    if (engine::GameObject* shop = _game.Find(ShopRoot)) shop->GetComponentsInChildren(cells);
    const int room = RoomsFinished();
    bool bought = false;
    for (Shop::GameShopGoodsCell* cell : cells) {
        const Gameplay::GameShopGoodsConfig* line = cell ? cell->_goodsConfig : nullptr;
        if (!line || line->goodsType != Gameplay::ShopGoodsType::MergeItem || !line->item ||
            cell->GetBuyWay() != Gameplay::ShopBuyWay::Gold || cell->GetStock() <= 0 ||
            cell->_price > DB::player().gold || !cell->_btnBuy.Get())
            continue;
        Chain chain = line->item->Config;
        const auto* data = chain && !chain->dataList.empty() ? &chain->dataList.front() : nullptr;
        if (!data || data->spawnType != Gameplay::SpawnType::Item) continue;  // not a spawner
        if (auto it = _spawnerBoughtInRoom.find(chain);
            it != _spawnerBoughtInRoom.end() && it->second == room)
            continue;
        // Worth it when the board's spawner of that chain helps the open quests and is waited
        // on: cooling, or out of taps.
        bool waitedOn = false;
        for (const auto& ref : _game.board()->blocks())
            if (const Item* item = ref.Get() ? ref->leveledItem() : nullptr;
                item && item->Config() == chain && Useful(*item) &&
                (item->IsCd() || item->SpawnCountLeft() <= 0))
                waitedOn = true;
        if (!waitedOn) continue;
        const int gold = DB::player().gold;
        // The spawner card lies below the first screen: the list is dragged up to it.
        const std::string buy = cell->_btnBuy->gameObject().Path();
        bool tapped = false;
        for (int drag = 0; drag < 6 && !(tapped = Act(buy)); ++drag) {
            _game.DragPoints(360, 1000, 360, 500);
            _game.Wait(0.5);
        }
        if (!tapped) continue;
        _game.Wait(0.8);
        if (DB::player().gold < gold) {
            ++_run.spawnersBought;
            _spawnerBoughtInRoom[chain] = room;
            bought = true;
        }
    }
    return bought;
}

}  // namespace balance
