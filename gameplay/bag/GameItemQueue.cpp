/*
 * Shows the first usable entry of the saved item queue as a button and moves it to the board on a
 * tap. CheckQueueItem is the centre: it runs at Start, on the refresh event and after each
 * placement, and either clones an item into the slot or hides the button. OnPutItem hands the
 * clone to an empty block, removes its entry from the record and calls CheckQueueItem for the next
 * one. The clone in _item marks the slot as taken, so it must be reset before the next entry can
 * appear.
 */
#include "gameplay/bag/GameItemQueue.h"

#include <string>

#include "database/DB.h"
#include "database/SaveScope.h"
#include "database/bag/GameItemQueueDbo.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemFactory.h"
#include "global/GuideMarker.h"
#include "global/GuideTargetKeys.h"
#include "kit/Log.h"
#include "kit/event/GameEvent.h"
#include "kit/ui/Theme.h"
#include "kit/widgets/ZRButton.h"

namespace Game::Logics::Gameplay {
namespace {

using Database::DB;

// The template and level of queue entry `i`, or null (logged) when the entry cannot be shown.
const ItemTemplate* TemplateOf(std::size_t i) {
    // The caller keeps `i` below the size of itemConfigs.
    const GameUpgradeableItemDbo& entry = DB::itemQueueDbo().itemConfigs[i];
    GameContext* context = GameContext::Instance();
    const GameGeneralConfig* general = context ? context->generalConfig : nullptr;
    const ItemTemplate* tmpl = general ? general->GetItemPrefabById(entry.typeOrId) : nullptr;
    std::string where =
        std::string(GameItemQueueDbo::Key) + ".itemConfigs[" + std::to_string(i) + "]";
    if (!tmpl) {
        ZRKit::Log::Error(where + " names an unknown chain \"" + entry.typeOrId +
                          "\"; it stays in the record and is skipped");
        return nullptr;
    }
    // The level is tested here so that CheckQueueItem can pass it to SetLevel without a test of
    // its own.
    if (!tmpl->Config || !tmpl->Config->DataOf(entry.level)) {
        ZRKit::Log::Error(where + ".level " + std::to_string(entry.level) +
                          " is outside its chain; it stays in the record and is skipped");
        return nullptr;
    }
    return tmpl;
}

}  // namespace

GameItemQueue& GameItemQueue::Build(engine::GameObject& boardObject, GameBoard& board) {
    const auto& theme = ZRKit::UI::Theme::Get();
    engine::GameObject& o = engine::ui::Element(boardObject, "ItemQueue", {Size, Size}, Position);
    engine::Image& shadow =
        engine::ui::Panel(o, "Shadow", {Size, Size}, theme.shadow.offset, theme.palette.shadow);
    shadow.Circle();
    shadow.shape.softness = theme.shadow.blur;
    shadow.raycastTarget = false;
    // The bubble catches the taps.
    engine::Image& bubble = engine::ui::Panel(o, "Bubble", {Size, Size}, {}, theme.palette.panel);
    bubble.Circle();
    bubble.VerticalGradient(engine::Color::White(), theme.palette.panelAlt);
    engine::Image& rim =
        engine::ui::Panel(bubble.gameObject(), "Rim", {Size, Size}, {}, theme.palette.accentLight);
    rim.Circle();
    rim.shape.thickness = 5;
    rim.raycastTarget = false;
    engine::GameObject& slot = engine::ui::Element(bubble.gameObject(), "Slot", {Size, Size});
    slot.transform.localScale = {0.85f, 0.85f, 1};  // the item fits inside the rim

    // The centre lies 0.36 * 92 = 33.12 units right of and above the bubble's centre, so the 40
    // unit badge reaches 53.12, about 7 past the bubble's edge at 46. The part over the bubble
    // must let taps through, hence no raycast target.
    engine::Image& badge = engine::ui::Panel(o, "Badge", {40, 40}, {Size * 0.36f, Size * 0.36f},
                                             theme.palette.bad, 20);
    badge.raycastTarget = false;
    engine::Image& badgeRim =
        engine::ui::Panel(badge.gameObject(), "Ring", {40, 40}, {}, theme.palette.textLight, 20);
    badgeRim.shape.thickness = 3;
    badgeRim.raycastTarget = false;
    engine::Text& count =
        engine::ui::Label(badge.gameObject(), "Count", "", 22, theme.palette.textLight, {40, 40});
    count.bold = true;
    count.wrap = false;
    count.raycastTarget = false;

    auto& button = bubble.gameObject().AddComponent<engine::Button>();
    auto& feedback = bubble.gameObject().AddComponent<ZRKit::ZRButton>();
    feedback._isOpenClickAnim = true;
    auto& queue = o.AddComponent<GameItemQueue>();
    queue._board = &board;
    queue._slot = &slot;
    queue._badge = &badge.gameObject();
    queue._count = &count;
    engine::Ref<GameItemQueue> self(queue);
    button.onClick.AddListener([self] {
        if (GameItemQueue* q = self.Get()) q->OnPutItem();
    });
    Global::MarkGuideTarget(o, Global::GuideTargetKeys::ItemQueue);
    return queue;
}

void GameItemQueue::Awake() {
    // A hidden button comes back through this event, since CheckQueueItem activates the object
    // again when it finds an entry to show.
    ListenEvent(ZRKit::GameEvent::GameplayItemQueueRefresh,
                [this](const std::any&) { CheckQueueItem(); });
}

void GameItemQueue::Start() {
    CheckQueueItem();
}

void GameItemQueue::CheckQueueItem() {
    // Comes before the early return, so the badge follows the record even when the shown item
    // stays the same.
    RefreshCount();
    if (_item) return;
    const auto& entries = DB::itemQueueDbo().itemConfigs;
    // Takes the first entry that can be shown, not simply the first. With an unknown chain at
    // index 0 and good entries at 1 and 2, entry 1 is shown while the badge reads 3, because
    // skipped entries stay in the record.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ItemTemplate* tmpl = TemplateOf(i);
        if (!tmpl) continue;
        engine::GameObject* slot = _slot.Get();
        GameBlockUpgradeableItem& item = ItemFactory::CloneItem(*tmpl, slot ? *slot : gameObject());
        item.SetLevel(entries[i].level);  // only the level is taken from the entry
        _item = &item;
        gameObject().SetActive(true);
        return;
    }
    // Reached when the queue is empty or when none of its entries can be shown.
    gameObject().SetActive(false);
}

void GameItemQueue::OnPutItem() {
    GameBlockUpgradeableItem* item = _item.Get();
    GameBoard* board = _board.Get();
    if (!item || !board) return;
    // A full board ends the tap here, before the item or the record has been touched.
    GameBoardBlock* empty = board->FindEmptyBlock();
    if (!empty) return;
    // Lives until the function returns, so the queue's Save and the board's RequestSave both fall
    // inside it.
    Database::SaveScope together;  // off the queue and onto the board in one write
    empty->PutItem(*item, false);
    // The entry to remove is described by the shown item's chain and level rather than by index 0,
    // since skipped entries may stand ahead of it.
    GameUpgradeableItemDbo placed;
    placed.typeOrId = item->Config() ? item->Config()->id : std::string();
    placed.level = item->Level();
    DB::itemQueueDbo().Remove(placed);
    DB::itemQueueDbo().Save();
    board->RequestSave();
    // The item now belongs to the board. CheckQueueItem returns early while _item is set, so
    // without the reset the next entry would not appear.
    _item.Reset();
    CheckQueueItem();
}

void GameItemQueue::RefreshCount() {
    auto waiting = DB::itemQueueDbo().itemConfigs.size();
    if (engine::Text* count = _count.Get()) count->text = std::to_string(waiting);
    // A single item needs no count.
    if (engine::GameObject* badge = _badge.Get()) badge->SetActive(waiting > 1);
}

}  // namespace Game::Logics::Gameplay
