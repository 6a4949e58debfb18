// A cat on the map. It waits hidden (scaled to nothing) until its box opens, then for good:
// it idles, walks along its navigation agent's path to the watch point of a random quest spot,
// plays there, idles again, celebrates wherever a quest is handed in, chatters in its bubble
// and, while it has not been petted or combed today (or has a gift ready), says so.
//
// The map tells it where the spots are through the port CatSpots (a quest spot of its room with a
// watch point, whatever its quests' state); a room without one leaves it a free point of its
// floor, so a cat always has somewhere to go, finished rooms included. A hand-in at a spot of
// its room (301) makes it celebrate there for the full 3 s (a play begun before does not cut
// it short). A cat just let out of its box greets the player first.
#pragma once

#include <cstdint>
#include <optional>

#include "config/role/GameRoleConfig.h"
#include "engine/Ref.h"
#include "engine/Vec.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/nav/NavAgent.h"
#include "gameplay/map/CatSpots.h"
#include "kit/ZRBehavior.h"
#include "kit/timer/TimerHandle.h"

namespace Game::Logics::Gameplay {

class GameCharacterBubble;
class GameQuest;
struct GameCharacterInfo;

class GameCharacter : public ZRKit::ZRBehavior {
  public:
    enum class State : int { Idle = 0, Walk = 1, DoSomething = 2, Success = 3 };
    static constexpr const char* AnimIdle = "idle";
    static constexpr const char* AnimWalk = "walk";
    static constexpr const char* AnimPlay = "play";
    static constexpr const char* AnimSuccess = "success";
    static constexpr const char* Tag = "Role";
    static constexpr float PlaySeconds = 3;     // playing at a spot, then idle
    static constexpr float SuccessSeconds = 3;  // celebrating a hand-in, then idle
    static constexpr float BubbleSeconds = 5;   // a random line stays this long
    // Cats celebrating at one watch point stand this far apart, side by side around it.
    static constexpr float CelebrationSpread = 84;
    static constexpr const char* AttentionLine = "cats.bubble.attention";
    static constexpr const char* GiftLine = "cats.bubble.gift";
    static constexpr const char* GreetingLine = "cats.bubble.greeting";

    // Where a cat standing beside `quest` (under the same parent) goes: its watch point and the
    // spot; none without a watch point or when the spot stands elsewhere.
    std::optional<CatSpot> SpotOf(const GameQuest& quest) const;

    const GameRoleConfig* _config = nullptr;
    engine::Ref<GameCharacterBubble> _bubble;
    engine::Ref<engine::GameObject> _bubblePos;
    engine::Ref<engine::SkeletonAnimation> _skeletonGraphic;
    engine::Ref<engine::NavAgent> _agent;
    bool _isMoving = false;
    State _state = State::Idle;
    std::optional<CatSpot> _moveToQuest;
    ZRKit::TimerHandle _timerHandle;
    GameCharacterInfo* _characterInfo = nullptr;
    bool _canShowRandomBubble = true;

    const GameRoleConfig* Config() const { return _config; }
    bool IsShow() const;
    // The cat's save record, looked up again once its room has opened; null before.
    GameCharacterInfo* Info();

    // Out of the box: celebrates, greets the player and is shown for good (saved).
    void Show();
    // A random free point of the cat's floor (its agent's mesh); none without a mesh.
    std::optional<engine::Vec2> RandomFloorPoint() const;
    void SaveShowData();
    void ShowDetail();
    void CheckBehavior();
    void Idle();
    void Move(engine::Vec2 pos);
    void Play();
    void PlaySuccess();
    // A quest was handed in at `spot`: the cat jumps to its watch point and celebrates (beside
    // the other shown cats of its room there, each on the mesh).
    void Success(const CatSpot& spot);
    // Faces `dest` (mirrored when it lies to the left).
    void LockAt(engine::Vec2 dest);
    void ShowRandomBubble();
    void CheckRewardAndLikability();
    std::int64_t GetRewardRemainTime() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void PlayLoop(const char* name);
    // The timer that ends a play or a celebration (each new one replaces the last).
    ZRKit::TimerHandle _actTimer;
    bool _greeting = false;  // the greeting is in the bubble: the other lines wait for it
    // Where this cat stands among the shown cats of its room celebrating at `watchPoint`.
    engine::Vec2 CelebrationPlace(engine::Vec2 watchPoint) const;
};

}  // namespace Game::Logics::Gameplay
