// The fog cover of a board cell, a child of its block drawn as a frosted panel. Its state is
// the starting animation of its look: "SetFullFog" is full fog (the item is hidden and the
// cell cannot be touched), anything else is half fog (the item shows grey and can be selected
// and merged onto) until the fog is clear. Unlock() opens one step; the fog's object removes
// itself once its clearing animation ends.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "database/board/GameFogItemDbo.h"
#include "engine/Ref.h"
#include "gameplay/board/GameBlockItem.h"

namespace engine {
class Image;
class SkeletonAnimation;
}  // namespace engine

namespace Game::Logics::Gameplay {

class GameFog : public GameBlockItem {
  public:
    static constexpr const char* AnimSetFullFog = "SetFullFog";
    static constexpr const char* AnimSetHalfFog = "SetHalfFog";
    static constexpr const char* AnimTransitionFullFogToHalfFog = "TransitionFullFogToHalfFog";
    static constexpr const char* AnimTransitionHalfFogToClear = "TransitionHalfFogToClear";
    static constexpr const char* AnimTransitionFullFogToClear = "TransitionFullFogToClear";

    engine::Ref<engine::Image> _cover;       // the frosted panel
    engine::Ref<engine::GameObject> _flake;  // the cloud drawn on full fog
    bool _unlockAll = false;                 // clears in one step and opens its neighbours
    // Run once when the next unlock animation has finished (the block paints its item white).
    std::function<void()> onUnlockCompleted;

    bool IsFullFog() const;
    bool UnlockAll() const { return _unlockAll; }
    bool IsClear() const { return _isClear; }
    void SetClear(bool clear) { _isClear = clear; }

    // Opens one step: full to half (or to clear for an unlock-all fog), half to clear.
    void Unlock();
    // Makes `animName` the look's state and plays it once.
    void Play(const char* animName);

    GameFogItemDbo BuildDbo() const;
    // The same into `into`, reusing its strings.
    void BuildDbo(GameFogItemDbo& into) const;
    // Plays the saved animation (a transition saved midway finishes after the reload).
    void FromDbo(const GameFogItemDbo& dbo);
    // One of the five animation names above (what a saved fogStatus may hold).
    static bool IsKnownStatus(std::string_view status);

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnAnimationEnded(const std::string& name);
    void RefreshLook();
    engine::SkeletonAnimation* Skeleton() const;

    bool _isClear = false;
    int _listener = 0;
};

}  // namespace Game::Logics::Gameplay
