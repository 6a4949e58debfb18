// A list of sprites by address: a JSON asset whose sprites are colour emoji or drawn shapes
// baked into images, since the game's art is emoji and shapes.
//
//   { "sprites": [
//       { "name": "icon_gold", "emoji": "🪙", "size": 96 },
//       { "name": "btn_green", "shape": "RoundedRect", "size": [240, 96], "radius": 48,
//         "gradient": ["good", "#3F9A35"] },
//       { "name": "dot", "shape": "Circle", "size": [32, 32], "color": "bad" } ] }
//
// "size" is pixels (one number: the emoji's height); colours are "#RRGGBB[AA]" or a palette
// name of the theme. Shapes: "Rectangle", "RoundedRect" ("radius"), "Circle", "Ring"
// ("thickness"). Needs a current engine (emoji come from its text system).
#pragma once

#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/render/Sprite.h"

namespace ZRKit::Asset {

// Every sprite of the list at `address`, in file order. Throws engine::ContentError naming the
// file and the path inside it when an entry is missing, malformed or unknown.
std::vector<engine::SpritePtr> LoadSpriteList(std::string_view address);
// The same from a parsed document (`document.file()` names it in messages).
std::vector<engine::SpritePtr> ReadSpriteList(const engine::JsonIn& document);

}  // namespace ZRKit::Asset
