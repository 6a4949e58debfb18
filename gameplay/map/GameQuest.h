// A quest spot on the map: a place that shows one or more quests in turn and changes its look
// as they open and are handed in. Its related infos list the quests with their four looks
// (open, the change, the appearing look, the final look); its marker shows the current quest;
// its skeletal animation plays the looks and chains change -> appear -> final.
//
//   spot.Open(config, true);          // the quest is open (and saved)
//   spot.OnQuestDetail();             // the detail popup, whose button hands it in
//   spot.Completed(*spot.curRelatedInfo);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vec.h"
#include "engine/anim/SkeletonAnimation.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

struct GameQuestConfig;
class GameBlockItem;
class GameQuestStatus;
class GameQuestGroup;
class GameQuestWatchPoint;
class SpotLook;
class SpotDecoration;

struct GameQuestRelatedInfo {
    const GameQuestConfig* config = nullptr;
    std::string initStatus, transitionStatus, appearStatus, completedStatus;
    bool isOpen = false, isCompleted = false;  // copies of the progress entry
};

class GameQuest : public ZRKit::ZRBehavior {
  public:
    static constexpr int StarCount = 8;
    static constexpr float StarLifetime = 2;   // seconds
    static constexpr float StarMaxGap = 0.3f;  // seconds between two stars, at most

    std::vector<GameQuestRelatedInfo> _questRelatedInfos;
    const GameQuestConfig* _curQuestConf = nullptr;
    GameQuestRelatedInfo* curRelatedInfo = nullptr;
    engine::Ref<GameQuestStatus> _questStatus;
    engine::Ref<engine::SkeletonAnimation> _skeletonGraphic;
    engine::Ref<GameQuestGroup> _gameQuestGroup;
    engine::Ref<GameQuestWatchPoint> watchPoint;
    engine::Ref<SpotLook> look;
    engine::Ref<SpotDecoration> decoration;  // the decorate button of the finished spot
    std::string _transitionStatus, _appearStatus, _completedStatus;
    const GameQuestConfig* lastCompleted = nullptr;  // the quest this spot handed in last

    const GameQuestConfig* QuestConfig() const { return _curQuestConf; }
    bool IsOpen() const;
    bool IsCompleted() const { return curRelatedInfo && curRelatedInfo->isCompleted; }
    bool IsUnLock() const;
    engine::Vec3 QuestStatusPos() const;
    bool CanBeOpen(const GameQuestConfig& openConfig) const;
    void Open(const GameQuestConfig& openConfig, bool isSave);
    virtual void Init();
    bool IsAllCompleted() const;
    virtual void Completed(GameQuestRelatedInfo& relatedInfo);
    void PlayAnim(const std::string& animName, bool loop);
    void ShowStarts();
    void OnQuestDetail();
    void LockAt(std::function<void()> onCompleted);
    bool Contains(const GameBlockItem& item) const;
    // The related info of `config`, or null.
    GameQuestRelatedInfo* InfoOf(const GameQuestConfig& config);

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine PlayStars();
    void OnAnimationEnd(const std::string& name);
    int _listener = 0;
};

}  // namespace Game::Logics::Gameplay
