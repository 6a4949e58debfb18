// Easing curves: map a tween's linear progress t in [0, 1] to the eased progress. Every curve
// starts at 0 and ends at 1; the back and elastic curves overshoot in between.
#pragma once

#include <optional>
#include <string_view>

namespace engine::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,   // pulls back below 0 before leaving (about -0.1)
    OutBack,  // overshoots past 1 before settling (about 1.1); popups open with it
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress at `t` (clamped to [0, 1]).
float Evaluate(Ease ease, float t);

// The curve's name as written in content ("OutBack"), and back.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine::tween
