// The tutorial's mask: a dark layer over the whole screen with a hole over the one thing to
// touch (and, for highlights, more holes). Taps on the dark layer are swallowed; a tap in the
// click area over the target presses the target for the player and tells the waiting command.
// While the dark layer shows, the back button (Esc) does nothing: it would close the popup the
// step waits in, or leave the board, and leave the hole over nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "kit/ui/IEscapeClosable.h"
#include "kit/ui/UIObject.h"

namespace Game::Logics::Guide {

class GuideClickArea;
class GuideMaskShade;

class GuideMask : public ZRKit::UI::UIObject, public ZRKit::UI::IEscapeClosable {
  public:
    enum class ClickType { Target = 0, Any = 1 };

    bool isTriggerButton = true;
    ClickType clickType = ClickType::Target;
    std::function<void()> onTapedTarget;

    // Builds the mask, hidden, over the whole of `parent`.
    static GuideMask& Create(engine::GameObject& parent);

    // Shows the dark, tap-swallowing layer (black at alpha 0.5, or 0 when `transparent`).
    void SetBlock(bool val, bool transparent);
    // Cuts the hole over `target` and lays the click area on it (or on the whole mask for Any).
    void SetFitTarget(engine::GameObject* target);
    void AddHighlightUnmask(const std::vector<engine::GameObject*>& targets);
    void ClearHighlightUnmask();
    // The click area's tap.
    void OnClick();
    // The object the hole follows, or null.
    engine::GameObject* Target() const { return _target.Get(); }
    GuideClickArea& ClickArea() const { return *_clickArea; }
    GuideMaskShade& Shade() const { return *_maskObj; }

    // Topmost under the popup root while its dark layer shows: it takes the back button.
    bool IsOpenForEscape() const override;
    void CloseForEscape() override {}

  private:
    void UpdateHoles();

    GuideMaskShade* _maskObj = nullptr;
    GuideClickArea* _clickArea = nullptr;
    engine::Ref<engine::GameObject> _target;
    std::vector<engine::Ref<engine::GameObject>> _highlightUnmasks;
};

}  // namespace Game::Logics::Guide
