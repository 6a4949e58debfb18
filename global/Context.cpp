/*
 * Fills the shared sprite table afresh from the sprite list on each call.
 */
#include "global/Context.h"

#include "kit/asset/SpriteList.h"

namespace Game::Logics::Global {

void Context::LoadAtlas() {
    uiAtlas = ZRKit::Asset::ZrAtlas{};
    uiAtlas.AddSprites(ZRKit::Asset::LoadSpriteList(UiAtlasAddress));
}

}  // namespace Game::Logics::Global
