// The closed box a cat waits in. A tap (or the guide) opens it: stars burst over it, the box
// plays "transition_middle_to3", and when that ends the cat comes out where the box stood and
// stays out for good. A box whose cat is already out removes itself at load.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

class GameCharacter;

class GameCatBox : public ZRKit::ZRBehavior {
  public:
    static constexpr const char* AnimOpen = "transition_middle_to3";
    static constexpr int StarCount = 8;
    static constexpr float StarDelay = 0.2f;   // seconds before the first star
    static constexpr float StarLifetime = 2;   // seconds
    static constexpr float StarMaxGap = 0.3f;  // seconds between two stars, at most

    engine::Ref<GameCharacter> _gameCharacter;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    std::string starFx = "✨";  // the sparkle scattered over the box
    bool opening = false;

    void Open();
    void OnGuideCall() { Open(); }
    engine::Routine PlayStars();

    void Start() override;

  private:
    int _listener = 0;
};

}  // namespace Game::Logics::Gameplay
