// Base of popup windows, with the pattern every popup shares: Open refreshes the content,
// activates the window and scales it in over 0.3 s; Close scales it out over 0.4 s and then
// deactivates it. The scale animation is the UIPopupAnim among the popup's children, found
// on first use when `popupAnim` is not set. Esc closes the topmost open popup.
#pragma once

#include "engine/Ref.h"
#include "kit/ui/IEscapeClosable.h"
#include "kit/ui/UIObject.h"
#include "kit/ui/UIPopupAnim.h"

namespace ZRKit::UI {

class UIPopup : public UIObject, public IEscapeClosable {
  public:
    engine::Ref<UIPopupAnim> popupAnim;

    // Fills the window with its current content (before it scales in).
    virtual void Refresh() {}
    void Open();
    void Close();
    // Active and not closing.
    bool isOpen() const;

    bool IsOpenForEscape() const override { return isOpen(); }
    void CloseForEscape() override { Close(); }

  protected:
    UIPopupAnim* Anim();
};

}  // namespace ZRKit::UI
