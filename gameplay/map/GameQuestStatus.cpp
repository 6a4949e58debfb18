#include "gameplay/map/GameQuestStatus.h"

#include "config/quest/GameQuestConfig.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/text/TextSystem.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/QuestItems.h"
#include "kit/event/GameEvent.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

using ZRKit::GameEvent;

// The badge of a quest kind other than MergeGoal (a MergeGoal quest shows only its item).
const char* KindIcon(QuestType type) {
    switch (type) {
        case QuestType::Clean:
            return "🧹";
        case QuestType::Fix:
            return "🔨";
        case QuestType::MergeGrid:
            return "🧩";
        case QuestType::Search:
            return "🔍";
        case QuestType::Unlock:
            return "🗝️";
        case QuestType::MergeGoal:
            break;
    }
    return "";
}

// The look of the item condition `i` of `config` asks for; empty when there is none.
std::string WantedLook(const GameQuestConfig& config, std::size_t i) {
    if (i >= config.mergeConditions.size()) return {};
    const auto& cond = config.mergeConditions[i];
    const std::string* look = cond.prefab ? cond.prefab->LookOf(cond.level) : nullptr;
    return look ? *look : std::string();
}

// Puts `emoji` on `image` at `size` points centred at `at`; an empty emoji hides it.
void ShowEmoji(engine::Image* image, const std::string& emoji, float size, engine::Vec2 at) {
    if (!image) return;
    engine::GameObject& o = image->gameObject();
    o.SetActive(!emoji.empty());
    if (emoji.empty()) return;
    o.rect.size = {size, size};
    o.transform.localPosition.x = at.x;
    o.transform.localPosition.y = at.y;
    image->sprite = engine::Engine::Current().Service<engine::TextSystem>().Emoji(
        emoji, static_cast<int>(size * 2));
}

}  // namespace

void GameQuestStatus::Awake() {
    if (auto* icon = _skeletonGraphic.Get())
        _iconListener = icon->AddCompleteListener([this](engine::TrackEntry& e) {
            if (e.name == AnimMergeGoalIconAppear) {
                PlayIcon(AnimMergeGoalIconIdle, true);
            } else if (e.name == AnimMergeGoalIconComplete && !_config) {
                Hide();  // no follower took the marker meanwhile
            }
        });
    ListenEvent(GameEvent::GameplayQuestUpdate, [this](const std::any&) { CheckQuestStatus(); });
    ListenEvent(GameEvent::HallLevelChanged, [this](const std::any&) {
        if (_isUnlock || !_config) return;
        CheckUnlock();
        if (_isUnlock) {
            ShowIconLook();
            ShowQuestPrepare();
            CheckQuestStatus();
        }
    });
}

void GameQuestStatus::OnDestroy() {
    // The listener captures this object, so it must not outlive it on the skeleton.
    if (auto* icon = _skeletonGraphic.Get()) icon->RemoveCompleteListener(_iconListener);
    RemoveListenEvent(GameEvent::GameplayQuestUpdate);
    RemoveListenEvent(GameEvent::HallLevelChanged);
    ZRBehavior::OnDestroy();
}

void GameQuestStatus::Show(GameQuest& quest, const GameQuestConfig& config) {
    _quest = &quest;
    _config = &config;
    if (auto* parent = gameObject().parent()) parent->SetActive(true);
    CheckUnlock();
    ShowIconLook();
    if (_isUnlock) {
        ShowQuestPrepare();
    } else {
        PlayIcon(AnimUnlockAreaIdle, false);
    }
    // Last, so that a quest ready when it opens points so at once.
    CheckQuestStatus();
}

const GameQuestConfig* GameQuestStatus::ShownQuest() const {
    const engine::GameObject* parent = gameObject().parent();
    return parent && parent->activeInHierarchy() ? _config : nullptr;
}

void GameQuestStatus::Hide() {
    if (auto* parent = gameObject().parent()) parent->SetActive(false);
}

void GameQuestStatus::CheckUnlock() {
    _isUnlock = !_config || _config->questUnlockType != QuestUnlockType::Level ||
                Database::DB::player().level >= _config->unlockLevel;
}

void GameQuestStatus::ShowIconLook() {
    engine::Image* icon = _icon.Get();
    if (!icon || !_config) return;
    engine::Vec2 box = icon->gameObject().parent() ? icon->gameObject().parent()->rect.size
                                                   : icon->gameObject().rect.size;
    float full = box.y * 0.62f, half = box.y * 0.46f;
    std::string first = _isUnlock ? WantedLook(*_config, 0) : "🔒";
    std::string second = _isUnlock ? WantedLook(*_config, 1) : "";
    if (first.empty()) first = "⭐";
    if (second.empty()) {
        ShowEmoji(icon, first, full, {});
        ShowEmoji(_icon2.Get(), "", 0, {});
    } else {
        // Two items side by side, a little apart in height so both read.
        ShowEmoji(icon, first, half, {-box.x * 0.17f, box.y * 0.08f});
        ShowEmoji(_icon2.Get(), second, half, {box.x * 0.17f, -box.y * 0.1f});
    }
    std::string kind = _isUnlock ? KindIcon(_config->questType) : "";
    if (engine::GameObject* badge = _kindBadge.Get()) badge->SetActive(!kind.empty());
    if (engine::Image* k = _kindIcon.Get(); k && !kind.empty())
        k->sprite = engine::Engine::Current().Service<engine::TextSystem>().Emoji(
            kind, static_cast<int>(k->gameObject().rect.size.y * 2));
}

void GameQuestStatus::ShowQuestPrepare() {
    if (_config && _config->questType == QuestType::MergeGoal) {
        PlayIcon(AnimMergeGoalIconAppear, false);
    } else if (auto* icon = _skeletonGraphic.Get()) {
        icon->ClearTracks();  // still, and whole again after an earlier quest's completion
    }
}

void GameQuestStatus::CheckQuestStatus() {
    engine::GameObject* parent = gameObject().parent();
    if (!_config || (parent && !parent->activeSelf())) return;
    _ready = _isUnlock;  // a locked quest cannot be handed in, whatever the board holds
    for (const auto& cond : _config->mergeConditions)
        if (!_ready || !QuestItems::IsMet(cond)) {
            _ready = false;
            break;
        }
    PlayPointer(_ready ? AnimBgPointerCanComplete : AnimBgIdlePointer);
}

void GameQuestStatus::Completed() {
    // The marker no longer shows a quest: taps do nothing while it plays out, and it goes at
    // the end (every kind: a marker left behind would open nothing).
    _config = nullptr;
    _ready = false;
    PlayPointer(AnimBgCompletedPointer);
    if (_skeletonGraphic)
        PlayIcon(AnimMergeGoalIconComplete, false);
    else
        Hide();
}

void GameQuestStatus::ShowDetail() {
    GameQuest* quest = _quest.Get();
    // Only the quest this marker shows, and only while its spot still shows it.
    if (!quest || !ShownQuest() || quest->QuestConfig() != _config) return;
    quest->OnQuestDetail();
}

void GameQuestStatus::PlayIcon(const char* name, bool loop) {
    if (auto* icon = _skeletonGraphic.Get()) icon->PlayOrStart(name, loop);
}

void GameQuestStatus::PlayPointer(const char* name) {
    if (auto* bg = _bgSkeletonGraphic.Get()) bg->PlayOrStart(name, false);
    // The bubble says it in colour too: green when the quest can be handed in.
    if (auto* bubble = _bubble.Get()) {
        const auto& p = ZRKit::UI::Theme::Get().palette;
        bool ready = std::string_view(name) != AnimBgIdlePointer;
        bubble->color = !_isUnlock ? engine::Color{0.78f, 0.78f, 0.8f, 1}
                        : ready    ? p.good
                                   : p.panel;
    }
}

std::string GameQuestStatus::PointerAnimation() const {
    auto* bg = _bgSkeletonGraphic.Get();
    auto e = bg ? bg->GetCurrent(0) : engine::Ref<engine::TrackEntry>{};
    return e ? e->name : std::string();
}

std::string GameQuestStatus::IconAnimation() const {
    auto* icon = _skeletonGraphic.Get();
    auto e = icon ? icon->GetCurrent(0) : engine::Ref<engine::TrackEntry>{};
    return e ? e->name : std::string();
}

}  // namespace Game::Logics::Gameplay
