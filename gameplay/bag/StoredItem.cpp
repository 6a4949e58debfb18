/*
 * Rebuilds a stored item as a scaled display copy: it resolves the template, clones it at the
 * saved level, then applies the rest of the record.
 */
#include "gameplay/bag/StoredItem.h"

#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemFactory.h"

namespace Game::Logics::Gameplay {

GameBlockUpgradeableItem* CloneStoredItem(const GameUpgradeableItemDbo& dbo,
                                          engine::GameObject& parent, float scale) {
    GameContext* context = GameContext::Instance();
    const GameGeneralConfig* general = context ? context->generalConfig : nullptr;
    const ItemTemplate* tmpl = general ? general->GetItemPrefabById(dbo.typeOrId) : nullptr;
    // All checks come before the clone, so a rejected record leaves no half-built object under the
    // parent.
    if (!tmpl || !tmpl->Config || !tmpl->Config->DataOf(dbo.level)) return nullptr;
    GameBlockUpgradeableItem& item = ItemFactory::CloneItem(*tmpl, dbo.level, parent);
    item.IsCheckTapTip = false;
    item.FromDbo(dbo);
    item.HideTapHint();
    item.gameObject().transform.localScale = {scale, scale, 1};
    return &item;
}

}  // namespace Game::Logics::Gameplay
