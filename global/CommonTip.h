// The toast: a short message in a dark pill that rises into place while it fades in (0.3 s),
// stays a second, then rises on while it fades out (0.3 s). A new message during the display
// restarts the sequence with the new text. Reached through Context::tip().
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Global {

class CommonTip : public ZRKit::ZRBehavior {
  public:
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float HoldSeconds = 1.0f;
    static constexpr float Rise = 20;       // canvas units below and above the rest point
    static constexpr float MinWidth = 260;  // the pill's width for short messages
    static constexpr float MaxWidth = 640;
    static constexpr float TextPadding = 88;  // pill width beyond the text's

    engine::Ref<engine::CanvasGroup> _canvasGroup;  // fades the whole toast
    engine::Ref<engine::Text> _textMsg;

    // Becomes the toast of the SDK layer's messages (no network, no ad ready, a failed ad).
    void Awake() override;
    void Show(const std::string& msg);
    // Visible at all (fading or held).
    bool visible() const { return _canvasGroup && _canvasGroup->alpha() > 0; }
};

}  // namespace Game::Logics::Global
