// A name-to-sprite table filled once at boot, through which every screen finds its UI sprites
// by name (exact and case-sensitive). The game has one, Context::uiAtlas().
//
//   ZrAtlas atlas;
//   atlas.AddSprites(ZRKit::Asset::LoadSpriteList("ui_atlas"));
//   image.sprite = atlas.GetSprite("icon_gold");  // null for an unknown name: no sprite shown
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace ZRKit::Asset {

class ZrAtlas {
  public:
    // Every sprite by its name.
    std::map<std::string, engine::SpritePtr, std::less<>> sprites;

    // AddSprite for each element, in list order.
    void AddSprites(const std::vector<engine::SpritePtr>& list);
    // Stores `sprite` under its name. A null sprite is ignored; a name already present keeps
    // the first sprite and logs "Same sprite will be add. <name>".
    void AddSprite(const engine::SpritePtr& sprite);
    // The sprite stored under `name`, or null.
    engine::SpritePtr GetSprite(std::string_view name) const;
};

}  // namespace ZRKit::Asset
