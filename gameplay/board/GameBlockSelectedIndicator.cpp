/*
 * Drives the marker on animation track 0: a listener registered in Awake starts the looping pulse
 * when the one-shot appearance completes. A skeleton that is not ready yet gets the appearance as
 * its starting animation instead.
 */
#include "gameplay/board/GameBlockSelectedIndicator.h"

#include "engine/anim/SkeletonAnimation.h"

namespace Game::Logics::Gameplay {

engine::SkeletonAnimation* GameBlockSelectedIndicator::Skeleton() const {
    return gameObject().GetComponent<engine::SkeletonAnimation>();
}

void GameBlockSelectedIndicator::Awake() {
    if (auto* s = Skeleton())
        _listener = s->AddCompleteListener([this](engine::TrackEntry& e) {
            if (e.name == AnimCanMergeAppear)
                if (auto* sk = Skeleton()) sk->SetAnimation(0, AnimCanMerge, true);
        });
}

void GameBlockSelectedIndicator::OnDestroy() {
    // The listener captures this, so it must not outlive the marker.
    if (auto* s = Skeleton()) s->RemoveCompleteListener(_listener);
    ZRBehavior::OnDestroy();
}

void GameBlockSelectedIndicator::Appear() {
    auto* s = Skeleton();
    if (!s) return;
    if (s->ready()) {
        s->ClearTracks();
        s->SetAnimation(0, AnimCanMergeAppear, false);
    } else {
        s->startingAnimation = AnimCanMergeAppear;
    }
}

}  // namespace Game::Logics::Gameplay
