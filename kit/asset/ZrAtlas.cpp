/*
 * Fills and searches a sprite map keyed by name, in which the first sprite added under a name
 * wins.
 */
#include "kit/asset/ZrAtlas.h"

#include "kit/Log.h"

namespace ZRKit::Asset {

void ZrAtlas::AddSprites(const std::vector<engine::SpritePtr>& list) {
    for (const auto& sprite : list)
        AddSprite(sprite);
}

void ZrAtlas::AddSprite(const engine::SpritePtr& sprite) {
    if (!sprite) return;
    auto [it, added] = sprites.try_emplace(sprite->name(), sprite);
    if (!added) Log::Warning("Same sprite will be add. " + sprite->name());
}

engine::SpritePtr ZrAtlas::GetSprite(std::string_view name) const {
    // The map's std::less<> comparator accepts the string_view directly, so no temporary
    // std::string is built.
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

}  // namespace ZRKit::Asset
