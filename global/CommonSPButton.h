// An animated button: "Appear" each time it becomes active (then "Visible"), "Tapped" on a
// click. All on track 0, played once each.
#pragma once

#include "engine/Ref.h"
#include "engine/anim/SkeletonAnimation.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Global {

class CommonSPButton : public ZRKit::ZRBehavior {
  public:
    static constexpr const char* AnimVisible = "Visible";
    static constexpr const char* AnimAppear = "Appear";
    static constexpr const char* AnimTap = "Tapped";

    engine::Ref<engine::SkeletonAnimation> _skeletonGraphic;  // on the same object
    bool _isAppear = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClick();

  private:
    void Play(const char* animation);
    int _listener = 0;
};

}  // namespace Game::Logics::Global
