/*
 * Shows the player's open quests, and the daily orders while they are active, as rows of a popup.
 * Show makes the popup visible, renews the orders and calls Refresh, which rebuilds the rows from
 * the current data; later order changes call Refresh again while the list is shown. Each quest row
 * fills itself in Init, copying one entry per condition and working out whether the quest can be
 * handed in. OnShow on a row moves to the quest and closes the list through Hide.
 */
#include "gameplay/map/GameQuestTodoList.h"

#include "config/quest/GameQuestConfig.h"
#include "database/DB.h"
#include "database/orders/DailyOrderDbo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/ItemFactory.h"
#include "gameplay/map/GameDailyOrderCell.h"
#include "gameplay/map/GameDailyOrders.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/QuestItems.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "global/CountText.h"
#include "global/LocalizationMaster.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
// Leaves the row as built when the quest has no config. Entries are added beside the template and
// old ones are not removed, so a row takes one Init.
void GameQuestTodoCell::Init(GameQuest& gameQuest) {
    _gameQuest = &gameQuest;
    _questConfig = gameQuest.QuestConfig();
    if (!_questConfig) return;
    if (engine::Text* t = _textTitle.Get())
        engine::LocalizedText::Attach(*t, _questConfig->questTitle);
    engine::GameObject* entry = _item.Get();
    if (!entry || !entry->parent()) return;
    // Starts true and is narrowed by each condition: holding 2 of 2 keeps it true, then 1 of 3
    // makes it false for good. A quest without conditions stays completed.
    _isCompleted = true;
    const auto& conditions = _questConfig->mergeConditions;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const auto& cond = conditions[i];
        // A copy of the entry beside the template, one place to the right per condition.
        engine::GameObject& copy = BuildTodoEntry(*entry->parent(), static_cast<int>(i));
        copy.SetActive(true);
        if (engine::GameObject* place = copy.Find("ItemPlace"); place && cond.prefab) {
            auto& item = ItemFactory::CloneItem(*cond.prefab, cond.level, *place);
            item.gameObject().transform.localScale = {0.6f, 0.6f, 1};
        }
        int count = QuestItems::Count(cond);
        _isCompleted = _isCompleted && count >= cond.quantity;
        if (auto* level = copy.Find("Text_Level"))
            engine::LocalizedText::Attach(*level->GetComponent<engine::Text>(), LevelFormat,
                                          {{"0", std::to_string(cond.level)}});
        if (auto* num = copy.Find("Text_Num"))
            num->GetComponent<engine::Text>()->text = Global::CountText(count, cond.quantity);
        if (auto* info = copy.Find("Button_Info"))
            if (auto* button = info->GetComponent<engine::Button>()) {
                // Leaves the entry's button with a single action. The listener refers to the
                // condition in the config, which must outlive the row.
                button->onClick.RemoveAllListeners();
                button->onClick.AddListener([&cond] { QuestItems::ShowInfo(cond); });
            }
    }
    // Green when the quest can be handed in, as its marker and its card say.
    if (auto* bg = gameObject().GetComponent<engine::Image>()) {
        const auto& p = ZRKit::UI::Theme::Get().palette;
        bg->color = _isCompleted ? engine::Color{p.good.r, p.good.g, p.good.b, 0.35f} : p.panelAlt;
    }
}

// The list hides at once, without waiting for the map to reach the quest, so the callback holds
// the quest and needs neither row nor list.
void GameQuestTodoCell::OnShow() {
    GameQuest* quest = _gameQuest.Get();
    if (!quest) return;
    engine::Ref<GameQuest> spot(quest);
    quest->LockAt([spot] {
        if (GameQuest* s = spot.Get()) s->OnQuestDetail();
    });
    if (GameQuestTodoList* list = GameQuestTodoList::current().Get()) list->Hide();
}

void GameQuestTodoList::Show() {
    // Looked up on the first Show and kept, inactive children included, as the popup may still be
    // hidden. Hide uses the same reference.
    if (!_popupAnim) _popupAnim = gameObject().GetComponentInChildren<ZRKit::UI::UIPopupAnim>(true);
    gameObject().SetActive(true);
    _shown = true;
    if (auto* anim = _popupAnim.Get()) anim->Show(ZRKit::UI::UIPopupAnim::ShowSeconds);
    GameDailyOrders* orders = GameDailyOrders::current().Get();
    // The flag keeps a second Show from adding a second listener. If there are no orders yet it
    // stays false, and the next Show tries again.
    if (orders && !_listening) {
        _listening = true;
        engine::Ref<GameQuestTodoList> self(this);
        orders->onChanged.AddListener([self] {
            if (self && self->_shown) self->Refresh();
        });
    }
    // Has to come before Refresh, or the rows would be built from yesterday's orders.
    if (orders) orders->Renew();  // a day that turned while nobody looked
    Refresh();
}

void GameQuestTodoList::Refresh() {
    engine::GameObject* content = _content.Get();
    if (!content) return;
    for (const auto& child : content->children()) {
        child->SetActive(false);
        engine::Destroy(*child);
    }
    // Only quest rows are kept here; the notice and the daily order rows are not.
    _cells.clear();
    // One counter runs through all kinds of row: with the notice at 0 and three orders at 1 to 3,
    // the first quest gets row 4.
    int row = 0;
    GameDailyOrders* orders = GameDailyOrders::current().Get();
    if (orders && orders->active()) {
        BuildDailyOrdersNotice(*content, row++);
        for (std::size_t i = 0; i < Database::DB::dailyOrderDbo().orders.size(); ++i) {
            GameDailyOrderCell& cell = BuildDailyOrderRow(*content, row++, static_cast<int>(i));
            cell.gameObject().SetActive(true);
            cell.Init(i);
        }
    }
    GameMapManager* map = GameMapManager::current().Get();
    // Without a map the daily rows built above still stand.
    if (!map) return;
    for (GameQuest* quest : map->FindOpenedQuests()) {
        GameQuestTodoCell& cell = BuildTodoRow(*content, row++);
        cell.gameObject().SetActive(true);
        cell.Init(*quest);
        _cells.emplace_back(&cell);
    }
}

void GameQuestTodoList::Hide() {
    // Cleared before the animation starts, so Escape treats the list as closed and an order change
    // no longer rebuilds it while it fades.
    _shown = false;
    auto* anim = _popupAnim.Get();
    if (!anim) {
        gameObject().SetActive(false);
        return;
    }
    // The object stays active until the animation ends, and the Ref covers its being destroyed
    // meanwhile.
    engine::Ref<engine::GameObject> self(&gameObject());
    anim->Hide(ZRKit::UI::UIPopupAnim::HideSeconds).OnCompleted([self] {
        if (engine::GameObject* o = self.Get()) o->SetActive(false);
    });
}

}  // namespace Game::Logics::Gameplay
