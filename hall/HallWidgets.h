// The hall's building blocks: round icon buttons with a caption pill, soft shadows, outlined
// captions, and binding a button to a handler of a component that may be destroyed first.
#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::Logics::Hall {

// A soft drop shadow of a rounded shape of `size` at `at`.
void SoftShadow(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                engine::Vec2 at, float radius);
// A bold white text with an outline of `outline`, not catching taps.
engine::Text& Caption(engine::GameObject& parent, const std::string& name, const std::string& text,
                      float fontSize, engine::Color outline, engine::Vec2 size,
                      engine::Vec2 at = {});
// A round button `diameter` wide at `at`: a `face`-coloured disc with a white rim, the emoji
// in the middle and, when `caption` is not empty, a caption pill over its lower edge. The
// button (with press feedback) sits on the object named `name`.
engine::Button& RoundButton(engine::GameObject& parent, const std::string& name,
                            std::string_view emoji, const std::string& caption, float diameter,
                            engine::Vec2 at, engine::Color face);
// Runs `handler` of `target` on a click, as long as the target exists.
template <class T>
void OnClick(engine::Button& button, T& target, void (T::*handler)()) {
    engine::Ref<T> self(&target);
    button.onClick.AddListener([self, handler] {
        if (T* t = self.Get()) (t->*handler)();
    });
}

}  // namespace Game::Logics::Hall
