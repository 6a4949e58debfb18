// The quest marker over a spot: a pointer bubble (its own skeletal animation) with the quest's
// icon (another). The object shown and hidden is the marker's parent. Locked quests show
// "UnlockAreaIdle"; MergeGoal quests run the goal-icon animations, other kinds keep the icon
// still; the pointer says "PointerCanComplete" once every condition is met. A tap (through the
// map's picking) opens the quest's detail.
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
    engine::Ref<engine::Image> _icon;                           // the icon's image
    const GameQuestConfig* _config = nullptr;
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
    int _iconListener = 0;
};

}  // namespace Game::Logics::Gameplay
