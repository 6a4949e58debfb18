// The one scale-in and scale-out every popup uses: Show grows the object from 0 to 1 with an
// overshoot (0.3 s for popups), Hide shrinks it to 0 with a pull-back (0.4 s) and then runs
// onCompleted. The animation stops with the object.
//
//   anim.Show(UIPopupAnim::ShowSeconds);
//   anim.Hide(UIPopupAnim::HideSeconds).OnCompleted([popup] { popup->SetActive(false); });
#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "kit/ZRBehavior.h"

namespace ZRKit::UI {

class UIPopupAnim : public ZRBehavior {
  public:
    static constexpr float ShowSeconds = 0.3f;
    static constexpr float HideSeconds = 0.4f;

    // Run when a hide animation ends. Hide clears it: set it on the returned object right
    // after the call.
    std::function<void()> onCompleted;

    // Scale 0 now, then to 1 over `duration` seconds (out-back). Stops a running hide.
    UIPopupAnim& Show(float duration);
    // Scale to 0 over `duration` seconds (in-back), then onCompleted. Stops a running show.
    UIPopupAnim& Hide(float duration);
    UIPopupAnim& OnCompleted(std::function<void()> action);

    // A show or hide is playing.
    bool animating() const { return _tween.IsActive(); }
    // The last call was Hide (it may still be playing).
    bool hidden() const { return _hidden; }

  private:
    engine::tween::Tween _tween;
    bool _hidden = false;
};

}  // namespace ZRKit::UI
