/*
 * Fills one order row from the saved daily-order record and answers its button. Init reads the
 * record, builds an entry for each item and settles two flags, completed and met, which choose the
 * button's colour and title. OnButton acts on those same flags, so a press does what the row last
 * announced, while counting, taking and paying stay with GameDailyOrders. The flags are a
 * snapshot: a later change on the board shows only when Init runs again.
 */
#include "gameplay/map/GameDailyOrderCell.h"

#include <string>

#include "config/GameCatalogue.h"
#include "config/GameUpgradeableConfig.h"
#include "database/DB.h"
#include "database/orders/DailyOrderDbo.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemFactory.h"
#include "gameplay/map/DailyOrders.h"
#include "gameplay/map/GameDailyOrders.h"
#include "gameplay/map/GameQuestTodoList.h"
#include "gameplay/map/MapHooks.h"
#include "global/AnimManager.h"
#include "global/CommonBuild.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "global/CountText.h"
#include "global/LocalizationMaster.h"

namespace Game::Logics::Gameplay {
namespace {

using Database::DB;
using Global::LocalizationMaster;

// Replaces only the first "{0}", whose three characters give the 3 below: "Lv {0}" with "4"
// becomes "Lv 4". A text without the mark comes back unchanged.
std::string WithValue(const char* term, const std::string& value) {
    std::string text = LocalizationMaster::GetLocalization(term);
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

// An index past today's orders, or a missing context or catalogue, leaves the texts and both flags
// as they were; only `_index` is already set by then.
void GameDailyOrderCell::Init(std::size_t index) {
    _index = index;
    auto* context = GameContext::Instance();
    const auto& orders = DB::dailyOrderDbo().orders;
    if (index >= orders.size() || !context || !context->catalogue) return;
    const Database::DailyOrderEntryDbo& order = orders[index];
    if (engine::Text* t = _textTitle.Get())
        engine::LocalizedText::Attach(*t, TitleFormat, {{"n", std::to_string(index + 1)}});
    engine::GameObject* entries = _entries.Get();
    for (std::size_t k = 0; entries && k < order.items.size(); ++k) {
        const Database::DailyOrderItemDbo& item = order.items[k];
        engine::GameObject& entry = BuildTodoEntry(*entries, static_cast<int>(k));
        entry.SetActive(true);
        // Without a prefab only the picture is left out; the level and the count below are still
        // filled in.
        const ItemTemplate* prefab = DailyOrders::Prefab(item, *context->catalogue);
        if (engine::GameObject* place = entry.Find("ItemPlace"); place && prefab) {
            auto& shown = ItemFactory::CloneItem(*prefab, item.level, *place);
            shown.gameObject().transform.localScale = {0.6f, 0.6f, 1};
        }
        if (auto* level = entry.Find("Text_Level"))
            level->GetComponent<engine::Text>()->text =
                WithValue(GameQuestTodoCell::LevelFormat, std::to_string(item.level));
        // HandIn takes the items off the board, so a live count would make a completed order look
        // short. It shows the asked quantity on both sides instead, 3 and 3 for an order of three.
        if (auto* num = entry.Find("Text_Num"))
            num->GetComponent<engine::Text>()->text =
                order.isCompleted ? Global::CountText(item.quantity, item.quantity)
                                  : Global::CountText(GameDailyOrders::Count(item), item.quantity);
        if (auto* info = entry.Find("Button_Info")) info->SetActive(false);
    }
    std::string rewards;
    // HandIn pays from this same call, so the row must keep using it for the text to match what is
    // paid.
    for (const GameReward& reward : DailyOrders::Rewards(order, *context->catalogue))
        rewards +=
            (rewards.empty() ? "" : "  ") + reward.prop->icon + std::to_string(reward.rewardNum);
    if (engine::Text* r = _textRewards.Get()) r->text = rewards;

    // Completed wins over met, and without a live GameDailyOrders the row counts as not met, so
    // its button leads to the board.
    _isCompleted = order.isCompleted;
    GameDailyOrders* live = GameDailyOrders::current().Get();
    _isMet = !_isCompleted && live && live->IsMet(index);
    Global::ButtonLook look = _isCompleted ? Global::GreyButton()
                              : _isMet     ? Global::GreenButton()
                                           : Global::OrangeButton();
    if (engine::Image* face = _btnFace.Get())
        face->shape.gradient = {true, look.top, look.bottom, -90};
    if (engine::Text* title = _btnTitle.Get()) {
        engine::LocalizedText::Attach(*title, _isCompleted ? DoneTitle
                                              : _isMet     ? HandInTitle
                                                           : GoTitle);
        title->outlineColor = look.outline;
    }
}

void GameDailyOrderCell::OnButton() {
    if (_isCompleted || _index >= DB::dailyOrderDbo().orders.size()) return;
    GameDailyOrders* orders = GameDailyOrders::current().Get();
    if (!_isMet || !orders) {
        if (GameQuestTodoList* list = GameQuestTodoList::current().Get()) list->Hide();
        MapHooks::ShowBoard();
        return;
    }
    // A copy, not a reference: HandIn tells onChanged before it returns, and the rewards below
    // must not depend on what listeners do to the record.
    const Database::DailyOrderEntryDbo order = DB::dailyOrderDbo().orders[_index];
    if (!orders->HandIn(_index)) return;  // the list refreshes on the orders' change
    // Not tested for null because HandIn returns true only with a context and a catalogue.
    auto* context = GameContext::Instance();
    engine::Vec3 from = _btn ? _btn->WorldPosition() : gameObject().WorldPosition();
    // The rewards are already in the bag by now; this loop only starts one animation for each.
    for (const GameReward& reward : DailyOrders::Rewards(order, *context->catalogue))
        Global::AnimManager::PlayGettingProp(reward.prop->type,
                                             Global::AnimManager::Icon(reward.prop->type), from)
            .Start();
    if (Global::CommonTip* tip = Global::Context::tip().Get())
        tip->Show(LocalizationMaster::GetLocalization(DoneToast));
}

}  // namespace Game::Logics::Gameplay
