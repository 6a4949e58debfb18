// A spot whose look spans several skeletal animations: PlayAnim starts the same clip on each.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/anim/SkeletonAnimation.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

class GameQuestGroup : public ZRKit::ZRBehavior {
  public:
    std::vector<engine::Ref<engine::SkeletonAnimation>> _skeletonAnimations;

    // Collects every skeletal animation among the children.
    void Init();
    // Starts `animName` on track 0 of each.
    void PlayAnim(std::string_view animName, bool loop);
};

// Where cats walk to and celebrate beside a spot; an empty marker.
class GameQuestWatchPoint : public ZRKit::ZRBehavior {};

}  // namespace Game::Logics::Gameplay
