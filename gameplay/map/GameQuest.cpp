/*
 * Runs one spot of the map through its list of quests. Init restores the spot from the save
 * database, Open makes a quest current, and the detail window's completion calls Completed and
 * then sends the event the map manager acts on. Completed starts a chain of animations that
 * OnAnimationEnd carries from transition to appearance to the completed look. _curQuestConf is the
 * quest now open, or null between quests, while curRelatedInfo points to the list entry whose look
 * was last chosen.
 */
#include "gameplay/map/GameQuest.h"

#include "config/quest/GameQuestConfig.h"
#include "database/DB.h"
#include "database/board/GameItemUnlockDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/GameBlockItem.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameMapView.h"
#include "gameplay/map/GameQuestDetail.h"
#include "gameplay/map/GameQuestGroup.h"
#include "gameplay/map/GameQuestStatus.h"
#include "gameplay/map/MapHooks.h"
#include "gameplay/map/SpotDecoration.h"
#include "gameplay/map/SpotLook.h"
#include "global/AudioManager.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Gameplay {

using Database::DB;

// References already set are kept and only empty ones are searched for.
void GameQuest::Awake() {
    if (!_gameQuestGroup) _gameQuestGroup = gameObject().GetComponentInChildren<GameQuestGroup>();
    if (!_questStatus) _questStatus = gameObject().GetComponentInChildren<GameQuestStatus>(true);
    if (!_skeletonGraphic)
        _skeletonGraphic = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!watchPoint) watchPoint = gameObject().GetComponentInChildren<GameQuestWatchPoint>(true);
    // Registered before Init, so the ends of animations that Init starts are heard as well. The
    // callback holds a bare `this`, which is why OnDestroy removes it.
    if (auto* anim = _skeletonGraphic.Get())
        _listener =
            anim->AddCompleteListener([this](engine::TrackEntry& e) { OnAnimationEnd(e.name); });
    Init();
}

void GameQuest::OnDestroy() {
    if (auto* anim = _skeletonGraphic.Get()) anim->RemoveCompleteListener(_listener);
    ZRBehavior::OnDestroy();
}

void GameQuest::Init() {
    // The group is set up first because the looks chosen below are also played on it.
    if (auto* group = _gameQuestGroup.Get()) group->Init();
    for (auto& info : _questRelatedInfos) {
        Database::GameQuestInfoDbo entry;
        // A quest with no saved entry keeps the flags it already has.
        if (info.config && DB::questDbo().TryGet(info.config->id, entry)) {
            info.isCompleted = entry.isCompleted;
            info.isOpen = entry.isOpen;
        }
    }
    for (auto& info : _questRelatedInfos)
        if (info.isOpen && !info.isCompleted && info.config) {
            curRelatedInfo = &info;
            // Not saved, as this state is being restored. The return leaves the spot with its
            // first open quest and skips the completed look and decoration below.
            Open(*info.config, false);
            return;
        }
    // None is open: the spot shows the end of the last quest handed in (a later quest of the
    // spot may still wait for quests elsewhere), or its scene look when none is.
    for (auto it = _questRelatedInfos.rbegin(); it != _questRelatedInfos.rend(); ++it)
        if (it->isCompleted) {
            // With quests A, B and C where A and B are handed in and C isn't open, the backward
            // search stops at B and shows its completed look.
            curRelatedInfo = &*it;
            PlayAnim(it->completedStatus, false);
            break;
        }
    if (SpotDecoration* d = decoration.Get()) d->Refresh();  // a decorated spot shows its look
}

// A spot with an empty list counts as all completed.
bool GameQuest::IsAllCompleted() const {
    for (const auto& info : _questRelatedInfos)
        if (!info.isCompleted) return false;
    return true;
}

bool GameQuest::IsOpen() const {
    // activeSelf looks at the spot's own flag only, so a hidden parent doesn't close the quest.
    return _curQuestConf && gameObject().activeSelf();
}

// A spot without a marker counts as locked, so FindOpenedQuests never returns it.
bool GameQuest::IsUnLock() const {
    const GameQuestStatus* status = _questStatus.Get();
    return status && status->IsUnlock();
}

engine::Vec3 GameQuest::QuestStatusPos() const {
    const GameQuestStatus* status = _questStatus.Get();
    return status ? status->gameObject().WorldPosition() : gameObject().WorldPosition();
}

// Compares addresses, so `config` must be the very object the list refers to; a copy with the same
// id isn't found.
GameQuestRelatedInfo* GameQuest::InfoOf(const GameQuestConfig& config) {
    for (auto& info : _questRelatedInfos)
        if (info.config == &config) return &info;
    return nullptr;
}

// Completion is read from the database, not from the entry's flag. A quest that is open already
// still passes.
bool GameQuest::CanBeOpen(const GameQuestConfig& openConfig) const {
    for (const auto& info : _questRelatedInfos)
        if (info.config == &openConfig) return !DB::questDbo().IsCompleted(openConfig.id);
    return false;
}

void GameQuest::Open(const GameQuestConfig& openConfig, bool isSave) {
    _curQuestConf = &openConfig;
    if (GameQuestStatus* status = _questStatus.Get()) status->Show(*this, openConfig);
    // Null when the spot doesn't list the quest: it still opens, but keeps its look, and
    // OnQuestDetail's completion then does nothing.
    curRelatedInfo = InfoOf(openConfig);
    if (curRelatedInfo) {
        curRelatedInfo->isOpen = true;
        PlayAnim(curRelatedInfo->initStatus, false);
    }
    gameObject().SetActive(true);
    // Records the wanted items as unlocked, on a restore as well as on a first opening. Conditions
    // without a prefab or config are passed over.
    for (const auto& cond : openConfig.mergeConditions)
        if (cond.prefab && cond.prefab->Config)
            DB::itemUnlockDbo().AddNewUnlockItem(cond.prefab->Config->id, cond.level);
    if (isSave) {
        DB::questDbo().AddOrUpdateQuestInfo({openConfig.id, true, false});
        DB::questDbo().Save();
    }
}

void GameQuest::Completed(GameQuestRelatedInfo& relatedInfo) {
    if (auto* audio = engine::FindObjectOfType<Global::AudioManager>())
        audio->PlayUISound(audio->cleanSomething);
    if (GameQuestStatus* status = _questStatus.Get()) status->Completed();
    // The three names are stored before the transition starts, since OnAnimationEnd recognises
    // each stage by comparing with them.
    _transitionStatus = relatedInfo.transitionStatus;
    _completedStatus = relatedInfo.completedStatus;
    _appearStatus = relatedInfo.appearStatus;
    PlayAnim(_transitionStatus, false);
    StartRoutine(PlayStars());
    relatedInfo.isCompleted = true;
    const GameQuestConfig* done = relatedInfo.config;
    // An entry without a config still gets its sound and animations, but nothing is recorded and
    // no follower opens.
    if (!done) return;
    lastCompleted = done;
    // Recorded before OpenNextQuests, which is handed the same database and so finds this quest
    // completed. The save further down then covers this entry and whatever the followers change.
    DB::questDbo().AddOrUpdateQuestInfo({done->id, true, true});
    // The spot shows nothing until a follower opens on it.
    if (_curQuestConf == done) _curQuestConf = nullptr;
    if (auto* context = GameContext::Instance(); context && context->questCategory)
        context->questCategory->OpenNextQuests(done->id, DB::questDbo());
    DB::questDbo().Save();
}

// Each name is cleared once matched, so a later play of the same animation doesn't run the stage
// again. When a follower is already open the chain ends after the transition, and the completed
// look isn't played over it.
void GameQuest::OnAnimationEnd(const std::string& name) {
    if (!_transitionStatus.empty() && name == _transitionStatus) {
        _transitionStatus.clear();
        // A follower opened on this spot during the change already shows its own look.
        if (!_curQuestConf) PlayAnim(_appearStatus, false);
    } else if (!_appearStatus.empty() && name == _appearStatus) {
        _appearStatus.clear();
        PlayAnim(_completedStatus, false);
        if (SpotDecoration* d = decoration.Get()) d->Refresh();  // the spot may be decorated now
        // Checked only at the end of the appearance, so the tip for finishing every area waits
        // until the last change has been seen.
        auto* context = GameContext::Instance();
        if (context && context->questCategory &&
            context->questCategory->IsAllAreaCompleted(DB::questDbo()))
            MapHooks::ShowClearAllTip();
    }
}

void GameQuest::PlayAnim(const std::string& animName, bool loop) {
    // An empty name means no change: skeleton, group and look all stay as they are.
    if (animName.empty()) return;
    if (auto* anim = _skeletonGraphic.Get()) {
        // SetAnimation is used only once the skeleton is ready; before that the name goes through
        // PlayOrStart.
        if (anim->ready())
            anim->SetAnimation(0, animName, loop);
        else
            anim->PlayOrStart(animName, loop);
    }
    if (auto* group = _gameQuestGroup.Get()) group->PlayAnim(animName, loop);
    if (SpotLook* l = look.Get()) l->Apply(animName);
}

void GameQuest::ShowStarts() {
    StartRoutine(PlayStars());
}

// Runs as a routine beside the animations. Without a skeleton or quest category it ends at once
// and no star appears.
engine::Routine GameQuest::PlayStars() {
    engine::SkeletonAnimation* anim = _skeletonGraphic.Get();
    auto* context = GameContext::Instance();
    if (!anim || !context || !context->questCategory) co_return;
    engine::GameObject& body = anim->gameObject();
    engine::Vec2 half{body.rect.size.x * 0.5f, body.rect.size.y * 0.5f};
    // Area and centre are copied before the first wait, so all stars use the same rectangle. A 200
    // by 100 body centred at (50, 0) gives x from -50 to 150 and y from -50 to 50.
    engine::Vec3 centre = body.transform.localPosition;
    auto& random = engine::Random::Global();
    for (int i = 0; i < StarCount; ++i) {
        engine::Vec2 at{random.Range(centre.x - half.x, centre.x + half.x),
                        random.Range(centre.y - half.y, centre.y + half.y)};
        engine::GameObject& star =
            engine::ui::Emoji(gameObject(), "Star", context->questCategory->questStartFx, 36, at)
                .gameObject();
        // Each star gets its own lifetime, so the routine needn't keep track of it.
        engine::Destroy(star, StarLifetime);
        co_await engine::WaitSeconds{random.Range(0.0f, StarMaxGap)};
    }
}

void GameQuest::OnQuestDetail() {
    if (GameQuestDetail* detail = GameQuestDetail::current().Get()) {
        detail->Show(*this);
        engine::Ref<GameQuest> self(this);
        // The window may outlast the spot, hence the weak reference. curRelatedInfo is read when
        // the quest is handed in, not when the window opens.
        detail->OnCompleted([self] {
            GameQuest* spot = self.Get();
            if (!spot || !spot->curRelatedInfo) return;
            // Must precede the event: the map manager reads lastCompleted, which Completed sets.
            spot->Completed(*spot->curRelatedInfo);
            ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayQuestCompleted, spot);
        });
    }
}

// Spot, map and view are looked up only once the hall is shown, as they may have changed by then.
// If the spot or view is missing `onCompleted` runs at once, otherwise after the glide.
void GameQuest::LockAt(std::function<void()> onCompleted) {
    engine::Ref<GameQuest> self(this);
    MapHooks::ShowHall([self, onCompleted = std::move(onCompleted)] {
        GameQuest* spot = self.Get();
        GameMapManager* manager = GameMapManager::current().Get();
        GameMapView* view = manager ? manager->mapView.Get() : nullptr;
        if (!spot || !view) {
            if (onCompleted) onCompleted();
            return;
        }
        view->TrackTarget(spot->QuestStatusPos(), onCompleted);
    });
}

// The level must match exactly: a condition for level 3 isn't met by a level 4 item of the same
// config.
bool GameQuest::Contains(const GameBlockItem& item) const {
    if (!_curQuestConf) return false;
    for (const auto& cond : _curQuestConf->mergeConditions)
        if (cond.prefab && cond.prefab->Config && item.Config() == cond.prefab->Config &&
            item.Level() == cond.level)
            return true;
    return false;
}

}  // namespace Game::Logics::Gameplay
