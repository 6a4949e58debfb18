// The full-screen transition between the hall and the board: "TransitionAppear" covers the
// screen, "TransitionDisappear" uncovers it and then deactivates the transition. Each play
// stores a completion action (may be empty) run when the animation ends. The cover's opacity
// and wipe follow the animation's pose.
#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Global {

class CommonTranslation : public ZRKit::ZRBehavior {
  public:
    static constexpr const char* AnimTranslationAppear = "TransitionAppear";
    static constexpr const char* AnimTranslationDisappear = "TransitionDisappear";

    engine::Ref<engine::SkeletonAnimation> _skeletonGraphic;  // the full-screen animation
    engine::Ref<engine::CanvasGroup> _cover;                  // faded by the pose's alpha
    engine::Ref<engine::Image> _wipe;                         // filled by the pose's fill
    std::function<void()> onCompleted;

    void Show(std::function<void()> completed = {});
    void Hide(std::function<void()> completed = {});

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Play(const char* animation, std::function<void()> completed);
    void Completed(const engine::TrackEntry& entry);
    void ApplyPose(float alpha, float fill);
    void Listen();
    int _listener = 0;
    std::string _playing;
};

}  // namespace Game::Logics::Global
