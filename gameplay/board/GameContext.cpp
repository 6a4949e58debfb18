#include "gameplay/board/GameContext.h"

#include "config/ContentCheck.h"

namespace Game::Logics::Gameplay {

void GameContext::SetCatalogue(std::shared_ptr<GameCatalogue> loaded) {
    catalogue = std::move(loaded);
    generalConfig = catalogue ? &catalogue->generalConfig : nullptr;
    expConfig = catalogue ? &catalogue->expConfig : nullptr;
    signInConfig = catalogue ? &catalogue->signInConfig : nullptr;
    bagConfig = catalogue ? &catalogue->bagConfig : nullptr;
    shopConfig = catalogue ? &catalogue->shopConfig : nullptr;
}

void GameContext::EnsureLoaded() {
    if (!catalogue) SetCatalogue(LoadGameContent());
}

void GameContext::Awake() {
    EnsureLoaded();
}

void GameContext::Start() {
    // The quest category is initialised here once it exists, then the shop.
    if (Global::ShopViews* s = shop.Get()) s->Init();
}

}  // namespace Game::Logics::Gameplay
