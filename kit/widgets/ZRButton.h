// Press feedback for a button: pressed, the target shrinks to 0.9 of its size over 0.3 s;
// released (or left by the finger), it springs back over 0.5 s with an elastic ease. A click
// plays the click sound (or the closing sound). Tweens run on unscaled time and die with the
// target. Sits next to an engine::Button on the same object.
//
//   auto& feedback = button.gameObject().AddComponent<ZRKit::ZRButton>();
//   feedback._isOpenClickAnim = true;
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vec.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Button.h"

namespace ZRKit {

class ZRButton : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerExitHandler {
  public:
    static constexpr float PressScale = 0.9f;      // of the starting scale
    static constexpr float PressSeconds = 0.3f;    // shrinking
    static constexpr float ReleaseSeconds = 0.5f;  // springing back (elastic)

    bool _isOpenClickAnim = false;     // scale feedback on press and release
    bool _isChangeAnimTarget = false;  // scale `_animTarget` instead of this object
    engine::Ref<engine::GameObject> _animTarget;
    bool _isOpenClickSound = true;     // a click plays a sound
    bool _isPlayCloseSound = false;    // ... the closing sound instead of the plain click
    engine::Ref<engine::Button> _btn;  // the button on this object, found when created

    // Whether the scale feedback goes to `_animTarget`.
    bool IsChangeAnimTarget() const { return _isOpenClickAnim && _isChangeAnimTarget; }
    // The object that shrinks and springs back.
    engine::GameObject* AnimTarget() const;
    // The target's scale when the button first became active (its first frame).
    engine::Vec3 originScale() const { return _originScale; }

    void Awake() override;
    // The target's scale is taken on the first active frame, once the fields are set.
    void Start() override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerClick(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;

  private:
    bool Usable() const;
    void Release();

    engine::Vec3 _originScale{1, 1, 1};
    bool _hasOrigin = false;
    bool _held = false;  // shrunk and not yet released
};

}  // namespace ZRKit
