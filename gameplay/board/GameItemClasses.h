// The item classes of the chains. They add nothing to the leveled item: a chain's template
// names one of them (or the base class), and since mergeability compares the runtime class, two
// items merge only when their templates share it. All their behaviour comes from the chain's
// level data.
#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "gameplay/board/GameBlockItem.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"

namespace Game::Logics::Gameplay {

class GameBronzeCoin final : public GameBlockUpgradeableItem {};
class GameBroomCloset final : public GameBlockUpgradeableItem {};
class GameCleaning final : public GameBlockUpgradeableItem {};
class GameDetergent final : public GameBlockUpgradeableItem {};
class GameDiamond final : public GameBlockUpgradeableItem {};
class GameDrawer final : public GameBlockUpgradeableItem {};
class GameEnergy final : public GameBlockUpgradeableItem {};
class GameEnergyBox final : public GameBlockUpgradeableItem {};
class GameFlowerpot final : public GameBlockUpgradeableItem {};
class GameGardenGloves final : public GameBlockUpgradeableItem {};
class GameGardenToolBarrel final : public GameBlockUpgradeableItem {};
class GameGardenTools final : public GameBlockUpgradeableItem {};
class GameOrangeFlower final : public GameBlockUpgradeableItem {};
class GamePiggyBank final : public GameBlockUpgradeableItem {};
class GameSeedBag final : public GameBlockUpgradeableItem {};
class GameSeedBagEmpty final : public GameBlockUpgradeableItem {};

// A holder of a leveled item; no behaviour of its own.
class GameDuplicateItem : public GameBlockItem {
  public:
    engine::Ref<GameBlockUpgradeableItem> _item;
};

// Adds the leveled item of class `className` ("GameDrawer", ...) to `o`; the base class for
// "GameBlockUpgradeableItem" and for any name that is no item class.
GameBlockUpgradeableItem& AddUpgradeableItem(engine::GameObject& o, std::string_view className);

}  // namespace Game::Logics::Gameplay
