/*
 * Loads and saves the daily orders and checks on reading what the field ranges cannot express.
 */
#include "database/orders/DailyOrderDbo.h"

#include "database/DboUtils.h"

namespace Game::Logics::Database {

DailyOrderDbo DailyOrderDbo::Load() {
    return DboUtils::Load<DailyOrderDbo>(Key);
}

void DailyOrderDbo::Save() const {
    DboUtils::Save(Key, *this, true);
}

void DailyOrderDbo::OnRead(const engine::JsonIn& in) const {
    for (std::size_t i = 0; i < orders.size(); ++i) {
        // The index in the vector is also the one in the JSON array, so the error names the exact
        // order and item.
        const engine::JsonIn order = in["orders"].At(i);
        if (orders[i].items.empty()) order["items"].Fail("at least one item");
        for (std::size_t k = 0; k < orders[i].items.size(); ++k)
            if (orders[i].items[k].chainId.empty())
                order["items"].At(k)["chainId"].Fail("a chain id");
    }
}

}  // namespace Game::Logics::Database
