// The bot on the hall: the day's sign-in, level-ups, hand-ins, energy from the shop, and the
// way to the board and back.
#include <algorithm>

#include "app/MapScriptCommands.h"
#include "config/GameExpConfig.h"
#include "config/quest/GameQuestConfig.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/GameObject.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/GameQuestTodoList.h"
#include "shop/GameShopGoodsCell.h"
#include "tools/balance/Bot.h"

namespace balance {
namespace {

using namespace Game::Logics;
using Database::DB;

constexpr const char* BoardButton = "UI Root/Hall/HallButtons/BtnBoard";
constexpr const char* BackButton = "UI Root/Hall/GameButtons/BtnBack";
constexpr const char* SignIn = "Popup Root/HallPopups/HallSignIn/Panel";
constexpr const char* LevelBadge = "UI Root/Hall/BasicUi/StatusBar/Level";
constexpr const char* LevelPopup = "Popup Root/HallPopups/HallPlayerLevelDetail/Panel";
constexpr const char* QuestPopup = "Popup Root/QuestDetail/Panel";
constexpr const char* TodoButton = "UI Root/Hall/HallButtons/BtnTodo";
constexpr const char* EnergyPlus = "UI Root/Hall/BasicUi/StatusBar/Energy/BtnAdd";
constexpr const char* ShopButton = "UI Root/Hall/HallButtons/BtnShop";
constexpr const char* ShopRoot = "UI Root/Hall/Shop";
constexpr const char* ShopClose = "UI Root/Hall/Shop/BtnClose";
constexpr const char* ShopContent = "UI Root/Hall/Shop/Scroll/Content/";
constexpr double SwitchSeconds = 1.5;  // the view switch's transition and a little more

std::string Child(const char* popup, const char* child) {
    return std::string(popup) + "/" + child;
}

}  // namespace

bool Bot::OnHall() {
    if (ClaimSignIn()) return true;
    if (ClosePopups()) return true;
    _lastHallDay = _game.Day();
    if (CanLevelUp() && LevelUp()) return true;
    if (const Gameplay::GameQuestConfig* quest = ReadyQuest()) {
        if (HandIn(*quest)) return true;
        Stuck(StuckKind::NoMove, "the hand-in of " + quest->id + " failed");
        Refuse("hand in " + quest->id);
    }
    if (CareForCats()) return true;
    if (Decorate()) return true;
    if (Elapsed() >= _nextShopping) {
        _nextShopping = Elapsed() + ShoppingInterval;
        if (ShopForQuests()) return true;
    }
    return ToBoard();
}

bool Bot::ToBoard() {
    const Snapshot before = Take();
    if (!Act(BoardButton)) {
        // Something covers the hall: the back button closes the top popup.
        _game.Back();
        _game.Settle();
        Charge(before, false);
        return ++_idleWaits < _options.maxIdleWaits;
    }
    _game.Wait(SwitchSeconds);
    Charge(before, false);
    return true;
}

bool Bot::ToHall() {
    const Snapshot before = Take();
    if (!Act(BackButton)) _game.Back();
    _game.Wait(SwitchSeconds);
    Charge(before, false);
    return true;
}

bool Bot::ClaimSignIn() {
    if (!_game.Shows(SignIn)) return false;
    const Snapshot before = Take();
    // With ads, the day is claimed twice over an ad.
    if (WatchAds() && Act(Child(SignIn, "BtnAd"))) {
        _game.Wait(0.5);
        if (WatchOptInAd()) ++_run.signIns;
    } else if (Act(Child(SignIn, "BtnSignIn/Face"))) {
        ++_run.signIns;
    }
    _game.Wait(1);
    if (_game.Shows(SignIn)) {
        Act(Child(SignIn, "BtnClose"));
        _game.Wait(0.6);
    }
    Charge(before, false);
    return true;
}

bool Bot::ClosePopups() {
    for (const char* popup : {LevelPopup, QuestPopup}) {
        if (!_game.Shows(popup)) continue;
        const Snapshot before = Take();
        if (!Act(Child(popup, popup == QuestPopup ? "Close" : "BtnClose"))) _game.Back();
        _game.Wait(0.6);
        Charge(before, false);
        return true;
    }
    return false;
}

bool Bot::CanLevelUp() const {
    const Gameplay::GameContext* context = Gameplay::GameContext::Instance();
    if (!context || !context->expConfig) return false;
    return context->expConfig->CanLevelUp(DB::player().level, DB::player().exp);
}

bool Bot::LevelUp() {
    const Snapshot before = Take();
    const int level = DB::player().level;
    if (Act(LevelBadge)) {
        _game.Wait(0.6);
        Act(Child(LevelPopup, "BtnLevelUp/Face"));
        _game.Wait(1.5);
        if (_game.Shows(LevelPopup)) {
            Act(Child(LevelPopup, "BtnClose"));
            _game.Wait(0.6);
        }
    }
    Charge(before, false);
    if (DB::player().level == level) return false;
    ++_run.levelUps;
    return true;
}

const Gameplay::GameQuestConfig* Bot::ReadyQuest() const {
    for (const Gameplay::GameQuestConfig* q : _needs.open)
        if (Unlocked(*q) && CanHandIn(*q) && !Refused("hand in " + q->id)) return q;
    return nullptr;
}

bool Bot::HandIn(const Gameplay::GameQuestConfig& quest) {
    const Snapshot before = Take();
    // The spot's marker when the map shows it, else the quest's row of the to-do list.
    std::string marker;
    try {
        marker = App::QuestMarkerPath(quest.id);
    } catch (const std::exception&) {
    }
    bool opened = !marker.empty() && Act(marker);
    if (opened) {
        _game.Wait(1.2);  // the map moves to the spot and the detail opens
        // A cat near the marker takes the tap first: its popup closes, the list is tried.
        if (!_game.Shows(QuestPopup)) {
            opened = false;
            _game.Back();
            _game.Wait(0.6);
        }
    }
    if (!opened && Act(TodoButton)) {
        _game.Wait(0.6);
        if (auto* list = Gameplay::GameQuestTodoList::current().Get())
            for (auto& ref : list->_cells)
                if (auto* row = ref.Get(); row && row->_questConfig == &quest) {
                    // The row's pointer, not its middle: a row of three items has an item's
                    // info button there.
                    // A row below the list's window takes no tap (the list clips it): the
                    // list is dragged up until the tap opens the quest.
                    const std::string path = row->gameObject().Path();
                    for (int drag = 0; drag <= 4 && !opened; ++drag) {
                        if (drag > 0) {
                            _game.DragPoints(360, 950, 360, 550);
                            _game.Wait(0.5);
                        }
                        if (Act(path + "/Go") || Act(path + "/Title") || Act(path)) {
                            _game.Wait(1.2);
                            opened = _game.Shows(QuestPopup);
                        }
                    }
                    break;
                }
    }
    if (opened && Act(Child(QuestPopup, "Button/Face"))) _game.Wait(3);
    Charge(before, false);
    return DB::questDbo().IsCompleted(quest.id);  // Decide counts the hand-in
}

bool Bot::BuyEnergy() {
    // The energy "+" opens the shop at its energy packs; the daily free energy comes first,
    // then the packs for diamonds, cheapest first.
    const Snapshot before = Take();
    if (!Act(EnergyPlus)) return false;
    _game.Wait(1);
    bool bought = false;
    for (const char* line : {"DailyDeals/Goods/daily.energy.free", "EnergyBuy/Goods/energy.20",
                             "EnergyBuy/Goods/energy.50"}) {
        const int energy = DB::player().energy;
        if (!Act(std::string(ShopContent) + line + "/BtnBuy/Face")) continue;
        _game.Wait(1);
        if (DB::player().energy > energy) {
            bought = true;
            ++_current.energyBought;
            break;
        }
        ClosePopups();
    }
    if (!Act(ShopClose)) _game.Back();
    _game.Wait(0.8);
    Charge(before, false);
    return bought;
}

bool Bot::ShopForQuests() {
    // The shop's lines for gold that an open quest wants, affordable and in stock, as far as
    // the shop's first screen shows them (a player does not scroll for a bargain).
    const Snapshot before = Take();
    if (!Act(ShopButton)) return false;
    _game.Wait(1);
    int bought = 0;
    std::vector<Shop::GameShopGoodsCell*> cells;
    if (engine::GameObject* shop = _game.Find(ShopRoot)) shop->GetComponentsInChildren(cells);
    for (Shop::GameShopGoodsCell* cell : cells) {
        const Gameplay::GameShopGoodsConfig* line = cell->_goodsConfig;
        if (!line || line->goodsType != Gameplay::ShopGoodsType::MergeItem || !line->item ||
            cell->GetBuyWay() != Gameplay::ShopBuyWay::Gold || cell->GetStock() <= 0 ||
            cell->_price > DB::player().gold || !cell->_btnBuy.Get())
            continue;
        Chain chain = line->item->Config;
        // An item an open quest asks for, or a piece of it worth a few merges.
        if (!chain || !(_needs.Want(chain, line->level) > 0 ||
                        (line->level >= 2 && _needs.Wanted(chain, line->level + 1))))
            continue;
        const int gold = DB::player().gold;
        if (!Act(cell->_btnBuy->gameObject().Path())) continue;
        _game.Wait(0.8);
        if (DB::player().gold < gold) ++bought;
    }
    if (BuySpawners()) ++bought;
    if (!Act(ShopClose)) _game.Back();
    _game.Wait(0.8);
    Charge(before, false);
    _current.shopBuys += bought;
    return true;
}

bool Bot::NewDay() const {
    return _game.Day() != _lastHallDay;
}

}  // namespace balance
