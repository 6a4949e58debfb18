// The base of the shop's cards, one per configured category: an ordinary category card or a
// free-ad card. The shop shows or hides a card by its category.
#pragma once

#include "config/GameShopConfig.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Shop {

class GameShopCategoryCellBase : public ZRKit::ZRBehavior {
  public:
    // The category the card shows.
    virtual Gameplay::GameShopCategory Category() const = 0;
    // Shows `config` (once, when the shop is built).
    virtual void Init(const Gameplay::GameShopCategoryConfig& config) = 0;
    // The shop has just shown this card.
    virtual void OnShown() {}
};

}  // namespace Game::Logics::Shop
