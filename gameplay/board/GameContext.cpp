/*
 * Hands out the game's configuration: each setter swaps in a shared asset, the catalogue and role
 * setters re-aim raw pointers into it, and EnsureLoaded fills whatever is still unset.
 */
#include "gameplay/board/GameContext.h"

#include "config/ContentCheck.h"
#include "global/Context.h"

namespace Game::Logics::Gameplay {

void GameContext::SetCatalogue(std::shared_ptr<GameCatalogue> loaded) {
    catalogue = std::move(loaded);
    // These point inside the catalogue just stored, so they must be re-aimed whenever it is
    // replaced; a null catalogue clears them.
    generalConfig = catalogue ? &catalogue->generalConfig : nullptr;
    expConfig = catalogue ? &catalogue->expConfig : nullptr;
    signInConfig = catalogue ? &catalogue->signInConfig : nullptr;
    bagConfig = catalogue ? &catalogue->bagConfig : nullptr;
    shopConfig = catalogue ? &catalogue->shopConfig : nullptr;
}

void GameContext::SetRoles(std::shared_ptr<GameRoles> loaded) {
    roles = std::move(loaded);
    roleGeneral = roles ? &roles->general : nullptr;
}

void GameContext::SetQuestCategory(std::shared_ptr<GameQuestCategory> loaded) {
    questCategory = std::move(loaded);
    if (questCategory) questCategory->Init();
}

void GameContext::EnsureLoaded() {
    // The catalogue comes first because the roles and the quest graphs are both loaded from it.
    if (!catalogue) SetCatalogue(LoadGameContent());
    if (!roles) SetRoles(GameRoles::Load(catalogue->generalConfig));
    if (!questCategory) SetQuestCategory(GameQuestCategory::Load(*catalogue));
}

void GameContext::Awake() {
    EnsureLoaded();
}

void GameContext::Start() {
    // The quest category is indexed when it is loaded; then the shop is set up.
    if (Global::ShopViews* s = Global::Context::shop().Get()) s->Init();
}

}  // namespace Game::Logics::Gameplay
