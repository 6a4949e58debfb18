// Every configuration asset of the board, loaded from assets/ and checked as a whole:
//   config/GameGeneralConfig.json   general settings; allItems names every template
//   config/GameBagConfig.json       bag slots
//   config/GameExpConfig.json       experience table
//   config/ActivitySignInConfig.json  the days of the sign-in cycle
//   config/props/*.json             currency descriptions (GameProp), by id
//   config/StartBoard.json          the board of a new game
//   items/templates/<name>.json     item templates, one per name in allItems
//   items/chains/*.json             chains (GameUpgradeableConfig), by GUID
//   items/effects/P_ItemEffectBubble.json  the bubble over a temporary duplicate
//   config/GameShopConfig.json      the shop's categories and goods lines
// The catalogue owns every object; the pointers between them stay valid while it lives.
// Read-only once loaded, except the weighted choice's reordering of spawn lists.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ActivitySignInConfig.h"
#include "config/BubbleLook.h"
#include "config/GameBagConfig.h"
#include "config/GameExpConfig.h"
#include "config/GameGeneralConfig.h"
#include "config/GameProp.h"
#include "config/GameShopConfig.h"
#include "config/GameUpgradeableConfig.h"
#include "config/ItemTemplate.h"
#include "config/StartBoardLayout.h"

namespace Game::Logics::Gameplay {

class GameCatalogue {
  public:
    static constexpr const char* GeneralAddress = "config/GameGeneralConfig";
    static constexpr const char* BagAddress = "config/GameBagConfig";
    static constexpr const char* ExpAddress = "config/GameExpConfig";
    static constexpr const char* SignInAddress = "config/ActivitySignInConfig";
    static constexpr const char* StartBoardAddress = "config/StartBoard";
    static constexpr const char* PropsFolder = "config/props";
    static constexpr const char* TemplatesFolder = "items/templates";
    static constexpr const char* ChainsFolder = "items/chains";
    static constexpr const char* BubbleAddress = "items/effects/P_ItemEffectBubble";
    static constexpr const char* ShopAddress = "config/GameShopConfig";

    // Loads and checks every asset above from engine::Assets. Throws engine::ContentError with
    // the first problem (and how many more there are) when anything is wrong.
    static std::shared_ptr<GameCatalogue> Load();
    // The same, collecting every problem instead of stopping (the content checker). What could
    // not be read is left out of the result.
    static std::shared_ptr<GameCatalogue> Load(std::vector<std::string>& problems);

    GameGeneralConfig generalConfig;
    GameBagConfig bagConfig;
    GameExpConfig expConfig;
    ActivitySignInConfig signInConfig;
    StartBoardLayout startBoard;
    BubbleLook duplicateBubble;
    GameShopConfig shopConfig;

    const std::vector<std::unique_ptr<ItemTemplate>>& templates() const { return _templates; }
    const std::vector<std::unique_ptr<GameUpgradeableConfig>>& chains() const { return _chains; }
    const std::vector<std::unique_ptr<GameProp>>& props() const { return _props; }

    const ItemTemplate* FindTemplate(std::string_view name) const;
    const GameUpgradeableConfig* FindChain(std::string_view id) const;
    const GameProp* FindProp(std::string_view id) const;
    const GameProp* FindProp(PropType type) const;

  private:
    friend class CatalogueLoader;
    std::vector<std::unique_ptr<ItemTemplate>> _templates;
    std::vector<std::unique_ptr<GameUpgradeableConfig>> _chains;
    std::vector<std::unique_ptr<GameProp>> _props;
};

// Throws engine::ContentError with the first of `problems` and how many more there are.
[[noreturn]] void ThrowContentProblems(const std::vector<std::string>& problems);

}  // namespace Game::Logics::Gameplay
