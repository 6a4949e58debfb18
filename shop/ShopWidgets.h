// The shop's small building blocks: outlined bold texts, emoji sprites, soft shadows, cards,
// and binding a button to a handler of a component that may be destroyed first.
#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vec.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Logics::Shop {

// A bold text of `color` in a rect of `box`, not catching taps; `outline` > 0 draws an
// outline of `outlineColor`.
engine::Text& ShopText(engine::GameObject& parent, const std::string& name, const std::string& text,
                       float fontSize, engine::Color color, engine::Vec2 box, engine::Vec2 at = {},
                       float outline = 0, engine::Color outlineColor = {});
// The emoji `emoji` as a sprite (icons of currencies and prices).
engine::SpritePtr EmojiSprite(std::string_view emoji);
// A rounded card with a soft shadow under it; returns the card's image.
engine::Image& Card(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                    engine::Vec2 at, engine::Color top, engine::Color bottom, float radius);
// Sets the text of the child `path` of `root` (a Text), if it is there.
void SetChildText(engine::GameObject& root, std::string_view path, const std::string& text);
// The object that holds a built button's face (`face`'s parent, which carries its shadow and
// base): what is shown and hidden. Null for null.
engine::GameObject* ButtonHolder(engine::Component* face);
// Activates or deactivates `o`, if there is one.
void SetShown(engine::GameObject* o, bool shown);
// The colour of "#RRGGBB".
engine::Color Hex(const char* hex);

// Runs `handler` of `target` on a click, as long as the target exists.
template <class T>
void OnClick(engine::Button& button, T& target, void (T::*handler)()) {
    engine::Ref<T> self(&target);
    button.onClick.AddListener([self, handler] {
        if (T* t = self.Get()) (t->*handler)();
    });
}

}  // namespace Game::Logics::Shop
