// Buying the bag's next slot for gold, from the bag popup's buy slot or the strip's "+": the
// price is the bag table's cost of the slot after those owned. Too little gold shows
// "金币不足！" and takes nothing; a bag at the table's end sells nothing.
//
//   if (BagSlotPurchase::CanBuy()) label = std::to_string(BagSlotPurchase::NextCost());
//   BagSlotPurchase::BuyNext();  // the tap
#pragma once

namespace Game::Logics::Gameplay {

class BagSlotPurchase {
  public:
    static constexpr const char* NoGoldTip = "bag.tip.noGold";  // term key

    // A next slot is for sale (the bag is below the table's last slot).
    static bool CanBuy();
    // The gold the next slot costs; 0 when none is for sale.
    static int NextCost();
    // Pays and adds the slot (both records saved), then sends GameplayInventoryRefresh so the
    // popup and the strip show it. True when bought.
    static bool BuyNext();
};

}  // namespace Game::Logics::Gameplay
