// The quest marker over a spot: a pointer bubble (its own skeletal animation) with the quest's
// icon (another): the items the quest wants (one, or the first two), and for kinds other than
// MergeGoal a small badge of the kind. The object shown and hidden is the marker's parent.
// Locked quests show a lock and "UnlockAreaIdle"; MergeGoal quests run the goal-icon
// animations, other kinds keep the icon still; the pointer says "PointerCanComplete" (and the
// bubble turns green) once the quest is unlocked and every condition is met. Handing the quest
// in plays the icon's completion and hides the marker, whatever the kind, unless a follower
// opened on the same spot shows itself on it. A tap (through the map's picking) opens the
// quest the marker shows, and only that one.
#pragma once

#include "engine/Ref.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

struct GameQuestConfig;
class GameQuest;

class GameQuestStatus : public ZRKit::ZRBehavior {
  public:
    static constexpr const char* AnimMergeGoalIconAppear = "MergeGoalIconAppear";
    static constexpr const char* AnimMergeGoalIconIdle = "MergeGoalIconIdle";
    static constexpr const char* AnimMergeGoalIconComplete = "MergeGoalIconComplete";
    static constexpr const char* AnimMergeGoalIconCanBeCompleted = "MergeGoalIconCanBeCompleted";
    static constexpr const char* AnimUnlockAreaIdle = "UnlockAreaIdle";
    static constexpr const char* AnimBgIdlePointer = "IdlePointer";
    static constexpr const char* AnimBgPointerCanComplete = "PointerCanComplete";
    static constexpr const char* AnimBgCompletedPointer = "CompletePointer";

    engine::Ref<engine::SkeletonAnimation> _bgSkeletonGraphic;  // the pointer
    engine::Ref<engine::SkeletonAnimation> _skeletonGraphic;    // the icon
    engine::Ref<engine::Image> _bubble;                         // the pointer's drawn bubble
    engine::Ref<engine::Image> _icon;                           // the first wanted item
    engine::Ref<engine::Image> _icon2;                          // the second wanted item
    engine::Ref<engine::GameObject> _kindBadge;                 // the kind's badge
    engine::Ref<engine::Image> _kindIcon;                       // the kind's emoji
    const GameQuestConfig* _config = nullptr;                   // null once handed in
    engine::Ref<GameQuest> _quest;
    bool _isUnlock = false;

    bool IsUnlock() const { return _isUnlock; }
    void Show(GameQuest& quest, const GameQuestConfig& config);
    void Completed();
    void ShowDetail();
    void OnGuideCall() { ShowDetail(); }
    void OpenNext() {}
    // Re-checks whether every condition is met (only while shown).
    void CheckQuestStatus();
    // The quest the marker shows while the player sees it; null when hidden or handed in.
    const GameQuestConfig* ShownQuest() const;
    // The pointer says the quest can be handed in: shown, unlocked and every condition met.
    bool IsReady() const { return ShownQuest() && _ready; }
    // The pointer's current animation name, or empty.
    std::string PointerAnimation() const;
    std::string IconAnimation() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    void CheckUnlock();
    void ShowQuestPrepare();
    void PlayIcon(const char* name, bool loop);
    void PlayPointer(const char* name);
    void ShowIconLook();
    void Hide();
    int _iconListener = 0;
    bool _ready = false;
};

}  // namespace Game::Logics::Gameplay
