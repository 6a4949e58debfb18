// Something under the popup root that the Esc key (Android's back button) can close: the
// UI manager asks the topmost open one to close.
#pragma once

namespace ZRKit::UI {

class IEscapeClosable {
  public:
    virtual ~IEscapeClosable() = default;
    // Whether it is open now (shown, not closing).
    virtual bool IsOpenForEscape() const = 0;
    // Closes it as its own close button would. A window that must be answered may stay open.
    virtual void CloseForEscape() = 0;
};

}  // namespace ZRKit::UI
