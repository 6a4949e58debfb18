/*
 * Fills one cell with a display copy of an item and handles its click. Both Init overloads end in
 * InitUI, which clones the item, works out whether it is unlocked and sets the background, lock
 * and spawn mark to match. The clone is kept, because OnClick reads the level and config to open
 * from it.
 */
#include "gameplay/bag/GameItemDetailContentCell.h"

#include <string>
#include "engine/ui/LocalizedText.h"

#include "config/GameUpgradeableData.h"
#include "config/ItemTemplate.h"
#include "database/DB.h"
#include "database/board/GameItemUnlockDbo.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/bag/BagLook.h"
#include "gameplay/bag/GameItemDetail.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/ItemFactory.h"
#include "global/Context.h"

namespace Game::Logics::Gameplay {

void GameItemDetailContentCell::Init(const ItemTemplate& prefab,
                                     const GameUpgradeableData& itemConf, int selectedLevel,
                                     bool canClickCell) {
    // Both fields are set before InitUI, which compares the level with _selectedLevel to pick the
    // background. The other overload leaves the defaults: clickable, with a selected level of 0.
    _canClickCell = canClickCell;
    _selectedLevel = selectedLevel;
    InitUI(prefab, itemConf.level, true);
}

// Adds a new clone on each call without removing an earlier one, so it is meant to run once per
// built cell; the sections destroy and rebuild cells instead of refilling them.
void GameItemDetailContentCell::InitUI(const ItemTemplate& prefab, int level, bool isCheckUnlock) {
    engine::GameObject* point = _itemPoint.Get();
    GameBlockUpgradeableItem& item =
        ItemFactory::CloneItem(prefab, level, point ? *point : gameObject());
    item.IsCheckTapTip = false;
    item.HideTapHint();
    item.gameObject().transform.localScale = {BagLook::DetailItemScale, BagLook::DetailItemScale,
                                              1};
    // The cell shows the level in its own badge.
    if (engine::GameObject* badge = item._badge.Get()) badge->SetActive(false);
    _item = &item;
    if (engine::Text* index = _textIndex.Get()) index->text = std::to_string(level);
    if (engine::Text* name = _textName.Get())
        engine::LocalizedText::Attach(*name, item.ItemNameKey());

    // With the check on, an item without a config counts as locked, because there is no id to look
    // up.
    const GameUpgradeableConfig* config = item.Config();
    _unlocked =
        !isCheckUnlock || (config && Database::DB::itemUnlockDbo().IsUnlock(config->id, level));
    // Locked wins over selected: opening the panel at an undiscovered level 3 gives that cell the
    // locked sprite, not the highlight.
    const char* sprite = !_unlocked                ? BagLook::LockedSprite
                         : level == _selectedLevel ? BagLook::SelectedSprite
                                                   : BagLook::SlotSprite;
    if (engine::Image* bg = _imgBg.Get())
        bg->SetSprite(Global::Context::uiAtlas().GetSprite(sprite));
    if (engine::GameObject* lock = _imgLock.Get()) {
        lock->SetActive(!_unlocked);
        lock->SetAsLastSibling();
    }
    item.gameObject().SetActive(_unlocked);
    if (engine::GameObject* mark = _imgSpawn.Get()) {
        mark->SetActive(_unlocked && item.SpawnType() != SpawnType::None);
        mark->SetAsLastSibling();
    }
}

void GameItemDetailContentCell::OnClick() {
    GameBlockUpgradeableItem* item = _item.Get();
    GameItemDetail* panel = _panel.Get();
    if (!_canClickCell || !item || !item->Config() || !panel) return;
    // Show clears the sections and destroys their cells, this one included, so nothing may follow
    // the call.
    panel->Show(item->Level(), *item->Config());
}

}  // namespace Game::Logics::Gameplay
