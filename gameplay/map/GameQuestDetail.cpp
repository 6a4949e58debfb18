#include "gameplay/map/GameQuestDetail.h"

#include <algorithm>

#include "config/quest/GameQuestConfig.h"
#include "database/DB.h"
#include "database/GameBagDbo.h"
#include "database/SaveScope.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/BoardGuide.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/ItemFactory.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/MapHooks.h"
#include "gameplay/map/QuestItems.h"
#include "global/AnimManager.h"
#include "global/CommonAdButton.h"
#include "global/CommonBuild.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "global/CountText.h"
#include "global/LocalizationMaster.h"
#include "kit/ui/Theme.h"
#include "sdk/analytics/AnalyticsEvent.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::GameObject;

constexpr float RewardRowWidth = 120;
constexpr float SlotPitch = 174;  // distance between two condition slots
constexpr float RewardIconSize = 64;
constexpr float ButtonPairX = 140;  // each button's distance from the middle when both show

engine::Color Hex(const char* text) {
    // Text that can't be parsed as a colour gives white.
    return ZRKit::UI::Theme::ParseColor(text).value_or(engine::Color::White());
}

void ClearChildren(GameObject& parent) {
    for (const auto& child : parent.children())
        engine::Destroy(*child);
}

// The item `cond` asks for, shown under `parent`.
GameBlockItem* ShowItem(const ItemTemplate* tmpl, int level, GameObject& parent, float scale) {
    // A condition or reward without a template shows no picture.
    if (!tmpl) return nullptr;
    GameBlockUpgradeableItem& item = ItemFactory::CloneItem(*tmpl, level, parent);
    item.gameObject().transform.localScale = {scale, scale, 1};
    return &item;
}

}  // namespace

void GameQuestDetail::Awake() {
    if (Global::CommonAdButton* ad = _adButton.Get()) {
        engine::Ref<GameQuestDetail> self(this);
        ad->onAdCompleted.AddListener([self] {
            if (self) self->OnDoubleTask();
        });
    }
}

void GameQuestDetail::OnDestroy() {
    UIPopup::OnDestroy();
}

GameQuestDetail& GameQuestDetail::Show(GameQuest& quest) {
    BoardGuide::Emit("Open_QuestDetail");
    gameObject().SetActive(true);
    _list.clear();
    _quest = &quest;
    const GameQuestConfig* config = quest.QuestConfig();
    bool enough = config != nullptr;
    std::size_t shown = config ? std::min(config->mergeConditions.size(), _itemUIList.size()) : 0;
    for (std::size_t i = 0; i < _itemUIList.size(); ++i) {
        GameObject* slot = _itemUIList[i].Get();
        if (!slot) continue;
        bool used = i < shown;
        slot->SetActive(used);
        if (!used) continue;
        // The shown slots stand centred in their row.
        slot->transform.localPosition.x =
            (static_cast<float>(i) - static_cast<float>(shown - 1) * 0.5f) * SlotPitch;
        const GameQuestMergeCondition& cond = config->mergeConditions[i];
        GameObject* place = slot->Find("ItemPlace");
        if (place) ClearChildren(*place);
        GameBlockItem* item = place ? ShowItem(cond.prefab, cond.level, *place, 1) : nullptr;
        _list.push_back({item, &cond});
        int count = QuestItems::Count(cond);
        enough = enough && count >= cond.quantity;
        if (GameObject* mark = slot->Find("Image_Completed")) mark->SetActive(enough);
        if (GameObject* num = slot->Find("Text_Num"))
            if (auto* text = num->GetComponent<engine::Text>())
                text->text = Global::CountText(count, cond.quantity);
        if (GameObject* info = slot->Find("Button_Info"))
            if (auto* button = info->GetComponent<engine::Button>()) {
                button->onClick.RemoveAllListeners();
                button->onClick.AddListener([&cond] { QuestItems::ShowInfo(cond); });
            }
    }
    _allEnough = enough;
    ShowButtons(enough, config && config->isCompletedShowAd);
    if (config) {
        if (engine::Text* t = _textQuestTitle.Get())
            engine::LocalizedText::Attach(*t, config->questTitle);
        if (engine::Text* d = _textQuestDesc.Get())
            engine::LocalizedText::Attach(*d, config->questDesc);
        InitRewards(*config);
    }
    Open();
    return *this;
}

void GameQuestDetail::ShowButtons(bool enough, bool offersAd) {
    // The two faces of the main button: green "完成", blue "现在开始".
    Global::ButtonLook look = enough ? Global::GreenButton() : Global::BlueButton();
    engine::Color outline = Hex(enough ? CompleteOutline : StartOutline);
    if (engine::Image* btn = _btnNormal.Get())
        btn->shape.gradient = {true, look.top, look.bottom, -90};
    if (engine::Image* base = _btnBase.Get()) base->color = outline;
    if (engine::Text* title = _btnTtile.Get()) {
        engine::LocalizedText::Attach(*title, enough ? CompleteTitle : StartTitle);
        title->outlineColor = outline;
    }
    // The doubling ad stands beside "完成" only: it is the player's choice, never the default.
    const bool pair = enough && offersAd;
    if (GameObject* ad = _btnAd.Get()) {
        ad->SetActive(pair);
        ad->transform.localPosition.x = ButtonPairX;
    }
    if (GameObject* main = _btnMain.Get())
        main->transform.localPosition.x = pair ? -ButtonPairX : 0;
}

void GameQuestDetail::InitRewards(const GameQuestConfig& config) {
    GameObject* list = _rewardList.Get();
    if (!list) return;
    ClearChildren(*list);
    const auto& theme = ZRKit::UI::Theme::Get();
    // Centres the row: three rewards stand at -120, 0 and 120. With no rewards x0 is never used.
    float x0 = -RewardRowWidth * 0.5f * static_cast<float>(config.rewards.size() - 1);
    for (std::size_t k = 0; k < config.rewards.size(); ++k) {
        const GameReward& reward = config.rewards[k];
        // Rows are added in reward order because PayRewards finds row k by its index in the list.
        GameObject& row =
            engine::ui::Element(*list, "Reward" + std::to_string(k), {RewardRowWidth, 110},
                                {x0 + RewardRowWidth * static_cast<float>(k), 0});
        GameObject& icon =
            engine::ui::Element(row, "Image_Icon", {RewardIconSize, RewardIconSize}, {0, 14});
        // An item is shown as a scaled-down board item, a prop as its icon. A reward with neither
        // still gets its number.
        if (reward.rewardType == RewardType::Item) {
            ShowItem(reward.item, reward.itemLevel, icon, 0.6f);
        } else if (reward.prop) {
            engine::ui::Emoji(icon, "Icon", reward.prop->icon, RewardIconSize);
        }
        auto& num = engine::ui::Label(row, "Text_RewardNum", "x" + std::to_string(reward.rewardNum),
                                      static_cast<float>(theme.font.body), theme.palette.textDark,
                                      {RewardRowWidth, 36}, {0, -38});
        num.bold = true;
        row.SetActive(true);
    }
}

void GameQuestDetail::OnCompletedTask() {
    if (!isOpen()) return;  // a second press while the popup closes does nothing
    HandIn(1);
}

void GameQuestDetail::OnDoubleTask() {
    // The ad was watched for this popup's quest; a popup closed meanwhile hands in nothing.
    if (!isOpen() || !_allEnough) return;
    HandIn(2);
}

void GameQuestDetail::HandIn(int times) {
    GameQuest* quest = _quest.Get();
    const GameQuestConfig* config = quest ? quest->QuestConfig() : nullptr;
    if (!_allEnough || !config) {
        OnClose();
        MapHooks::ShowBoard();
        return;
    }
    // The board may have changed since the popup opened: hand in only what is there.
    for (const auto& info : _list)
        if (!info.conf || !QuestItems::IsMet(*info.conf)) {
            OnClose();
            MapHooks::ShowBoard();
            return;
        }
    _allEnough = false;  // one hand-in per showing
    // The flag tells whether the quest offered the doubling ad; a doubled hand-in is also
    // counted among the ads watched.
    SDK::AnalyticsEvent::CompletedQuest(config->name, config->id, config->isCompletedShowAd);
    if (times > 1) SDK::AnalyticsEvent::BoardAdCount(DoubleAdType);
    {
        // The items taken, the rewards and the completion reach the disk in one write.
        Database::SaveScope together;
        for (const auto& info : _list)
            QuestItems::Take(*info.conf);
        PayRewards(*config, times);
        if (_onCompleted) {
            auto action = std::move(_onCompleted);
            _onCompleted = nullptr;
            action();
        }
    }
    OnClose();
}

void GameQuestDetail::PayRewards(const GameQuestConfig& config, int times) {
    GameObject* list = _rewardList.Get();
    for (std::size_t k = 0; k < config.rewards.size(); ++k) {
        GameReward reward = config.rewards[k];
        // Currencies are multiplied; an item reward comes once (one item in the queue).
        if (reward.rewardType == RewardType::Prop) reward.rewardNum *= times;
        // Paid and saved now; the flying icons only show it (a game closed during the flight
        // keeps the reward).
        Database::DB::bagDbo().AddProp(reward);
        if (reward.rewardType != RewardType::Prop || !reward.prop) continue;
        GameObject* row = list && k < list->children().size() ? list->children()[k].get() : nullptr;
        GameObject* icon = row ? row->Find("Image_Icon") : nullptr;
        engine::Vec3 from = icon ? icon->WorldPosition() : gameObject().WorldPosition();
        Global::AnimManager::PlayGettingProp(reward.prop->type,
                                             Global::AnimManager::Icon(reward.prop->type), from)
            .Start();
    }
}

void GameQuestDetail::OnClose() {
    Close();
}

void GameQuestDetail::OnAnimHide() {
    // Switched off rather than destroyed, so `current` stays set and Show can turn the same popup
    // on again.
    gameObject().SetActive(false);
}

}  // namespace Game::Logics::Gameplay
