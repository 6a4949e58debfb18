// The tutorial's pointing finger: follows a UI target (placed by its style at the pivot, a
// corner or an edge of the target) and pokes or taps at it, or shows a drag from one object to
// another, over and over.
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "kit/ui/UIObject.h"

namespace Game::Logics::Guide {

class GuideFinger : public ZRKit::UI::UIObject {
  public:
    enum class Anim { None, Poke, Tap, Drag };
    // One pass of the drag: grows in, presses, moves, lets go, then rests unseen.
    static constexpr double DragStep = 0.3, DragRest = 1.0;
    static constexpr int StyleCount = 7;

    // Builds a finger under `parent` (the popup root).
    static GuideFinger& Create(engine::GameObject& parent);

    void ShowStyle(int style);
    void SetDisplayActive(bool active);
    void SetTarget(engine::GameObject* target);
    void PlayPoke() { _anim = Anim::Poke; }
    void PlayTap() { _anim = Anim::Tap; }
    // Drags from `from`'s centre to `to`'s, starting a fresh pass now.
    void PlayDrag(engine::GameObject& from, engine::GameObject& to);
    int Style() const { return _style; }
    Anim Playing() const { return _anim; }
    // The target it pokes or taps at (null when none).
    engine::GameObject* Target() const { return _targetTrans.Get(); }
    engine::GameObject& Image() const { return *_image; }
    engine::GameObject* DragFrom() const { return _dragFrom.Get(); }
    engine::GameObject* DragTo() const { return _dragTo.Get(); }

    // The offset of the finger from the target's pivot for `style`, canvas points (y down).
    static engine::Vec2 StyleOffset(int style, engine::Vec2 size, engine::Vec2 pivot);

    void Update() override;

  private:
    void UpdateDrag();

    engine::GameObject* _image = nullptr;  // "Image_Finger"
    engine::Ref<engine::GameObject> _dragFrom, _dragTo;
    double _dragStart = 0;
    bool _displayActive = true;
    engine::Ref<engine::GameObject> _targetTrans;
    int _style = 0;
    Anim _anim = Anim::None;
};

}  // namespace Game::Logics::Guide
