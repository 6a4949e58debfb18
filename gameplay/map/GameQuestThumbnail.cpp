/*
 * Fills a horizontal strip with quest cards and keeps each card's look in step with the items the
 * player holds. The strip's UpdateList drops the old cards, asks the map for its opened quests and
 * gives each new card a quest, or null, through Init, which builds the item cells. After that,
 * quest update events lead the card to CheckStatus, which checks the conditions again and swaps
 * texts and sprites. Because the strip rebuilds when a quest opens or the board's scale leaves
 * zero, cards are short-lived and reach their quest through a Ref.
 */
#include "gameplay/map/GameQuestThumbnail.h"

#include <algorithm>

#include "config/quest/GameQuestConfig.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/ItemFactory.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/QuestItems.h"
#include "global/AudioManager.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "global/LocalizationMaster.h"
#include "kit/event/GameEvent.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {

using ZRKit::GameEvent;

// ---- one card ----

void GameQuestThumbnailCell::Awake() {
    // An event that arrives before Init finds no quest, and CheckStatus returns without touching
    // the card.
    ListenEvent(GameEvent::GameplayQuestUpdate, [this](const std::any&) { CheckStatus(); });
    // Any quest handed in: the card goes; the next opening or showing of the board rebuilds.
    ListenEvent(GameEvent::GameplayQuestCompleted, [this](const std::any&) {
        gameObject().SetActive(false);
        engine::Destroy(gameObject());
    });
}

// The handlers capture a raw this, so they are unhooked before the card is gone.
void GameQuestThumbnailCell::OnDestroy() {
    RemoveListenEvent(GameEvent::GameplayQuestUpdate);
    RemoveListenEvent(GameEvent::GameplayQuestCompleted);
    ZRBehavior::OnDestroy();
}

// Meant to run once per card: the lists below are appended to and not cleared here. A null quest
// and a quest without a config both end as the empty card.
void GameQuestThumbnailCell::Init(GameQuest* quest) {
    _quest = quest;
    const GameQuestConfig* config = quest ? quest->QuestConfig() : nullptr;
    if (engine::GameObject* n = _normalUI.Get()) n->SetActive(config != nullptr);
    if (engine::GameObject* e = _emptyUI.Get()) e->SetActive(config == nullptr);
    if (!config) return;
    engine::GameObject* content = _itemContent.Get();
    if (!content) return;
    constexpr float CellSize = 40, CellPitch = 44;
    std::size_t n = config->mergeConditions.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& cond = config->mergeConditions[i];
        // Centres the row on the content: two conditions sit at -22 and 22, three at -44, 0 and
        // 44. With no conditions the loop body never runs, so n - 1 is not evaluated.
        float x = (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * CellPitch;
        engine::GameObject& cell =
            engine::ui::Element(*content, "Item" + std::to_string(i), {CellSize, CellSize}, {x, 0});
        auto& bgImage = engine::ui::Element(cell, "Image_Bg", {CellSize, CellSize})
                            .AddComponent<engine::Image>();
        // The item cell opens the item's details while the quest waits for items; once every
        // item is there a tap anywhere on the card is the card's.
        engine::Ref<GameQuestThumbnailCell> self(this);
        // The condition is held by reference, so the quest's config has to outlive this button.
        bgImage.gameObject().AddComponent<engine::Button>().onClick.AddListener([self, &cond] {
            if (self && self->_isAllCompleted)
                self->OnShow();
            else
                QuestItems::ShowInfo(cond);
        });
        cell.SetActive(true);
        _cells.emplace_back(&cell);
        if (cond.prefab) {
            GameBlockUpgradeableItem& item = ItemFactory::CloneItem(*cond.prefab, cond.level, cell);
            item.gameObject().transform.localScale = {0.4f, 0.4f, 1};
            _items.emplace_back(&item);
        }
        // Pushed for each condition, with or without a prefab, so this list, _imgChecks and
        // _imgCellBgs share the condition's index. _items does not: it skips conditions that have
        // no prefab.
        _completedStatusList.push_back(QuestItems::IsMet(cond));
        auto& check =
            engine::ui::Emoji(cell, "Image_Check", "✅", 20, {CellSize * 0.38f, -CellSize * 0.38f});
        check.gameObject().SetAsLastSibling();
        _imgChecks.emplace_back(&check.gameObject());
        _imgCellBgs.emplace_back(&bgImage);
    }
    // Gives the new card its first look, since no event may come for a while.
    CheckStatus();
}

// An empty list counts as not completed, so a card whose cells were not built, or whose quest
// wants nothing, does not turn green.
bool GameQuestThumbnailCell::CheckAllCompleted() const {
    if (_completedStatusList.empty()) return false;
    for (bool met : _completedStatusList)
        if (!met) return false;
    return true;
}

// Safe to call repeatedly: everything is worked out again from the conditions, and only the sound
// depends on the earlier state.
void GameQuestThumbnailCell::CheckStatus() {
    GameQuest* quest = _quest.Get();
    const GameQuestConfig* config = quest ? quest->QuestConfig() : nullptr;
    if (!config) return;
    bool before = _isAllCompleted;
    // The second bound matters when Init stopped before building cells: the config has conditions
    // then, but the lists are empty.
    for (std::size_t i = 0; i < config->mergeConditions.size() && i < _completedStatusList.size();
         ++i) {
        _completedStatusList[i] = QuestItems::IsMet(config->mergeConditions[i]);
        if (engine::GameObject* check = _imgChecks[i].Get())
            check->SetActive(_completedStatusList[i]);
    }
    _isAllCompleted = CheckAllCompleted();
    // Sounds only on the step from incomplete to complete, not on each update event that finds the
    // quest still complete.
    if (_isAllCompleted && !before)
        if (auto* audio = engine::FindObjectOfType<Global::AudioManager>()) {
            audio->StopMergeSound();
            audio->PlayGameSound(audio->inQuest);
        }
    const auto& atlas = Global::Context::uiAtlas();
    bool done = _isAllCompleted;
    if (engine::Text* title = _textBtnTitle.Get()) {
        engine::LocalizedText::Attach(*title, done ? DoneTitle : ActTitle);
        // A colour that fails to parse leaves the present outline as it is.
        title->outlineColor = ZRKit::UI::Theme::ParseColor(done ? DoneOutline : ActOutline)
                                  .value_or(title->outlineColor);
    }
    if (engine::Image* btn = _btnDisplay.Get())
        btn->sprite = atlas.GetSprite(done ? "youxi_btn_wancheng" : "youxi_btn_xingdong");
    if (engine::Image* bg = _imgBg.Get())
        bg->sprite = atlas.GetSprite(done ? "youxi_popup_7" : "youxi_popup_1");
    for (auto& ref : _imgCellBgs)
        if (engine::Image* cellBg = ref.Get())
            cellBg->sprite = atlas.GetSprite(done ? "youxi_popup_8" : "youxi_popup_2");
}

// The callback holds the quest and not the card, because the strip may rebuild and destroy this
// card before LockAt calls back.
void GameQuestThumbnailCell::OnShow() {
    GameQuest* quest = _quest.Get();
    if (!quest) return;
    engine::Ref<GameQuest> spot(quest);
    quest->LockAt([spot] {
        if (GameQuest* s = spot.Get()) s->OnQuestDetail();
    });
}

// ---- the strip ----

void GameQuestThumbnail::Start() {
    UpdateList();
    // Recorded after the first build, so a board that is already showing does not make the first
    // Update build the strip again.
    _wasShown = BoardShown();
    ListenEvent(
        GameEvent::GameplayQuestOpen, [this](const std::any&) { UpdateList(); }, 1);
}

void GameQuestThumbnail::UpdateList() {
    engine::GameObject* content = _questContent.Get();
    if (!content) return;
    // Old cards are hidden as well as destroyed, so they can't show beside the new ones built
    // below.
    for (const auto& child : content->children()) {
        child->SetActive(false);
        engine::Destroy(*child);
    }
    std::vector<GameQuest*> quests;
    if (GameMapManager* map = GameMapManager::current().Get()) quests = map->FindOpenedQuests();
    // Two quests give four cards, two of them empty, and a content width of 520; six quests give
    // six cards and 780. Without a map all four are empty.
    std::size_t n = std::max(quests.size(), static_cast<std::size_t>(MinCards));
    content->rect.size.x = static_cast<float>(n) * ThumbnailCardPitch;
    for (std::size_t i = 0; i < n; ++i) {
        GameQuestThumbnailCell& card = BuildThumbnailCard(*content, static_cast<int>(i));
        card.Init(i < quests.size() ? quests[i] : nullptr);
    }
    if (engine::ScrollList* scroll = _scroll.Get()) scroll->SetHorizontalNormalizedPosition(0);
}

// The board counts as hidden when its horizontal scale is zero, not when it is inactive. A strip
// without a parent counts as hidden too.
bool GameQuestThumbnail::BoardShown() const {
    const engine::GameObject* board = gameObject().parent();
    return board && board->transform.localScale.x != 0;
}

void GameQuestThumbnail::Update() {
    // The board view was just shown: the strip is rebuilt, as the board asks of it.
    bool shown = BoardShown();
    // Only the change from hidden to shown rebuilds, so a board that grows from zero over several
    // frames causes one rebuild, on the first frame with a scale above zero.
    if (shown && !_wasShown) UpdateList();
    _wasShown = shown;
}

void GameQuestThumbnail::OnDestroy() {
    RemoveListenEvent(GameEvent::GameplayQuestOpen);
    ZRBehavior::OnDestroy();
}

}  // namespace Game::Logics::Gameplay
