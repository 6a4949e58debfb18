// The selection marker: a glowing frame that the board moves onto the selected cell. It pops
// in ("CanMergeAppear") and then pulses ("CanMerge"). The board shows, hides and moves it and
// records which block it marks.
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "kit/ZRBehavior.h"

namespace engine {
class SkeletonAnimation;
}

namespace Game::Logics::Gameplay {

class GameBlockSelectedIndicator : public ZRKit::ZRBehavior {
  public:
    static constexpr const char* AnimCanMergeAppear = "CanMergeAppear";
    static constexpr const char* AnimCanMerge = "CanMerge";

    // The scene object of the block last selected by a release.
    engine::Ref<engine::GameObject> selectedObj;

    // Plays the appear animation, then the pulse.
    void Appear();

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::SkeletonAnimation* Skeleton() const;
    int _listener = 0;
};

}  // namespace Game::Logics::Gameplay
