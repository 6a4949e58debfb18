/*
 * Runs a quest's map marker by mapping lock state, quest kind and item progress to an icon clip, a
 * pointer clip and a bubble colour. Show binds the quest and its config, activates the parent and
 * works out the lock before drawing. After that, two events keep the marker current: quest updates
 * re-check the conditions, and a hall level change can open a locked quest. The icon's complete
 * listener ends the cycle by hiding the parent once the completion clip has played.
 */
#include "gameplay/map/GameQuestStatus.h"

#include "config/quest/GameQuestConfig.h"
#include "database/DB.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/text/TextSystem.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/QuestItems.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

using ZRKit::GameEvent;

// The icon of a quest kind other than MergeGoal (they keep it still).
const char* TypeIcon(QuestType type) {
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
    // Reached by MergeGoal, whose caller replaces the star with the wanted item's look when it
    // finds one.
    return "⭐";
}

}  // namespace

void GameQuestStatus::Awake() {
    // Chains the goal icon's clips: appearing leads into the looping idle, and the completion clip
    // ends by hiding the whole marker.
    if (auto* icon = _skeletonGraphic.Get())
        _iconListener = icon->AddCompleteListener([this](engine::TrackEntry& e) {
            if (e.name == AnimMergeGoalIconAppear) {
                PlayIcon(AnimMergeGoalIconIdle, true);
            } else if (e.name == AnimMergeGoalIconComplete) {
                if (auto* parent = gameObject().parent()) parent->SetActive(false);
            }
        });
    ListenEvent(GameEvent::GameplayQuestUpdate, [this](const std::any&) { CheckQuestStatus(); });
    ListenEvent(GameEvent::HallLevelChanged, [this](const std::any&) {
        // Only the step from locked to unlocked matters here, so an open quest is not redrawn on
        // later level changes.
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
    // Must come first: the icon's look and the bubble's colour both read _isUnlock.
    CheckUnlock();
    ShowIconLook();
    CheckQuestStatus();
    if (_isUnlock) {
        ShowQuestPrepare();
    } else {
        PlayIcon(AnimUnlockAreaIdle, false);
        PlayPointer(AnimBgIdlePointer);
    }
}

void GameQuestStatus::CheckUnlock() {
    // Only a Level quest can be locked. With unlockLevel 5 it stays locked at player level 4 and
    // opens at 5.
    _isUnlock = !_config || _config->questUnlockType != QuestUnlockType::Level ||
                Database::DB::player.level >= _config->unlockLevel;
}

void GameQuestStatus::ShowIconLook() {
    engine::Image* icon = _icon.Get();
    if (!icon || !_config) return;
    std::string emoji = "🔒";
    if (_isUnlock) {
        emoji = TypeIcon(_config->questType);
        // A MergeGoal quest shows its first condition's item at the wanted level. The star from
        // TypeIcon stays when there is no condition, prefab or look.
        if (_config->questType == QuestType::MergeGoal && !_config->mergeConditions.empty())
            if (const auto* t = _config->mergeConditions.front().prefab)
                if (const auto* look = t->LookOf(_config->mergeConditions.front().level))
                    emoji = *look;
    }
    // The emoji is requested at twice the rect's height, so a rect 40 high asks for size 80.
    icon->sprite = engine::Engine::Current().Service<engine::TextSystem>().Emoji(
        emoji, static_cast<int>(icon->gameObject().rect.size.y * 2));
}

void GameQuestStatus::ShowQuestPrepare() {
    if (_config && _config->questType == QuestType::MergeGoal) {
        PlayIcon(AnimMergeGoalIconAppear, false);
        PlayPointer(AnimBgIdlePointer);
    }
}

void GameQuestStatus::CheckQuestStatus() {
    engine::GameObject* parent = gameObject().parent();
    if (!_config || (parent && !parent->activeSelf())) return;
    // One unmet condition is enough for the idle pointer. An empty condition list counts as met
    // and falls through to the can-complete clip.
    for (const auto& cond : _config->mergeConditions)
        if (!QuestItems::IsMet(cond)) {
            PlayPointer(AnimBgIdlePointer);
            return;
        }
    PlayPointer(AnimBgPointerCanComplete);
}

void GameQuestStatus::Completed() {
    if (_config && _config->questType == QuestType::MergeGoal) {
        // Played without looping because the complete listener waits for this clip's end to hide
        // the marker.
        PlayIcon(AnimMergeGoalIconComplete, false);
        PlayPointer(AnimBgCompletedPointer);
    }
}

void GameQuestStatus::ShowDetail() {
    if (GameQuest* quest = _quest.Get()) quest->OnQuestDetail();
}

void GameQuestStatus::PlayIcon(const char* name, bool loop) {
    if (auto* icon = _skeletonGraphic.Get()) icon->PlayOrStart(name, loop);
}

void GameQuestStatus::PlayPointer(const char* name) {
    if (auto* bg = _bgSkeletonGraphic.Get()) bg->PlayOrStart(name, false);
    // The bubble says it in colour too: green when the quest can be handed in.
    if (auto* bubble = _bubble.Get()) {
        const auto& p = ZRKit::UI::Theme::Get().palette;
        // Readiness is read from the clip name, so colour and pointer change together. The locked
        // grey wins over both other colours.
        bool ready = std::string_view(name) == AnimBgPointerCanComplete;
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
