// The shop as the parts below it see it: the hall's shop button and the status bar's "+"
// buttons open its pages, and the gameplay context builds it when it starts. The shop screen
// (shop/GameShop) is the one implementation; the wiring connects it to the port
// Context::shop().
//
//   if (auto* shop = Context::shop().Get()) shop->ShowEnergyShop();
#pragma once

#include "kit/ZRBehavior.h"

namespace Game::Logics::Global {

class ShopViews : public ZRKit::ZRBehavior {
  public:
    // Builds the cells, one per configured category (once, when the game context starts).
    virtual void Init() = 0;
    // The hall's shop button: flash sale, daily deals and both free offers.
    virtual void ShowGameShop() = 0;
    // The status bar's diamond button: the same pages as the shop button.
    virtual void ShowDiamondShop() = 0;
    // The status bar's gold button: the gold packs.
    virtual void ShowGoldShop() = 0;
    // The status bar's energy button: the energy packs.
    virtual void ShowEnergyShop() = 0;
};

}  // namespace Game::Logics::Global
