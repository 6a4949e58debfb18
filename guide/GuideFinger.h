// The tutorial's pointing finger: follows a UI target (placed by its style at the pivot, a
// corner or an edge of the target) and pokes or taps at it.
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "kit/ui/UIObject.h"

namespace Game::Logics::Guide {

class GuideFinger : public ZRKit::UI::UIObject {
  public:
    enum class Anim { None, Poke, Tap };
    static constexpr int StyleCount = 7;

    // Builds a finger under `parent` (the popup root).
    static GuideFinger& Create(engine::GameObject& parent);

    void ShowStyle(int style);
    void SetDisplayActive(bool active);
    void SetTarget(engine::GameObject* target);
    void PlayPoke() { _anim = Anim::Poke; }
    void PlayTap() { _anim = Anim::Tap; }
    int Style() const { return _style; }
    Anim Playing() const { return _anim; }
    engine::GameObject& Image() const { return *_image; }

    // The offset of the finger from the target's pivot for `style`, canvas points (y down).
    static engine::Vec2 StyleOffset(int style, engine::Vec2 size, engine::Vec2 pivot);

    void Update() override;

  private:
    engine::GameObject* _image = nullptr;  // "Image_Finger"
    engine::Ref<engine::GameObject> _targetTrans;
    int _style = 0;
    Anim _anim = Anim::None;
};

}  // namespace Game::Logics::Guide
