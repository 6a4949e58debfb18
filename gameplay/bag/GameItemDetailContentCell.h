// One cell of the item detail panel: an item's display copy with its level number and name.
// In the chain section a level the player has not discovered yet shows a lock instead, and the
// selected level is highlighted; product and source cells are clickable and open the panel
// again for the item they show. A mark shows on items that produce something when tapped.
#pragma once

#include "engine/Ref.h"
#include "kit/ZRBehavior.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Game::Logics::Gameplay {

class GameBlockUpgradeableItem;
class GameItemDetail;
struct GameUpgradeableData;
struct ItemTemplate;

class GameItemDetailContentCell : public ZRKit::ZRBehavior {
  public:
    engine::Ref<engine::GameObject> _imgSpawn;  // the "produces something" mark
    engine::Ref<engine::GameObject> _itemPoint;
    engine::Ref<engine::Text> _textIndex;  // the level number
    engine::Ref<engine::Text> _textName;
    engine::Ref<engine::Image> _imgBg;
    engine::Ref<engine::GameObject> _imgLock;
    engine::Ref<GameBlockUpgradeableItem> _item;  // the display copy
    engine::Ref<GameItemDetail> _panel;           // opened again by a click
    bool _canClickCell = true;
    int _selectedLevel = 0;

    // An empty cell under `list`; a click opens `panel` again.
    static GameItemDetailContentCell& Build(engine::GameObject& list, GameItemDetail& panel);

    // A chain cell: not clickable unless `canClickCell`, highlighted at `selectedLevel`, locked
    // while undiscovered.
    void Init(const ItemTemplate& prefab, const GameUpgradeableData& itemConf, int selectedLevel,
              bool canClickCell);
    // A product or source cell: clickable, never locked.
    void Init(const ItemTemplate& itemPrefab, int level) { InitUI(itemPrefab, level, false); }
    void InitUI(const ItemTemplate& prefab, int level, bool isCheckUnlock);
    // Opens the panel for this cell's item when the cell is clickable.
    void OnClick();
    // Whether the cell shows its item (false: the lock).
    bool unlocked() const { return _unlocked; }

  private:
    bool _unlocked = true;
};

}  // namespace Game::Logics::Gameplay
