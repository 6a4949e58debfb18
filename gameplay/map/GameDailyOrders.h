// The daily orders in play, on the map's root: draws today's orders once every room is done
// (at the start, at the last room's last hand-in and at each day change), counts what the
// player holds of each order's items and hands an order in (the board first, then the bag;
// rewards paid at once, the record written at once). Screens listen to onChanged.
//
//   if (auto* orders = GameDailyOrders::current().Get(); orders && orders->active())
//       orders->HandIn(0);
#pragma once

#include <cstddef>

#include "database/orders/DailyOrderDbo.h"
#include "engine/Ref.h"
#include "engine/ui/Signal.h"
#include "global/Context.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

class GameDailyOrders : public ZRKit::ZRBehavior {
  public:
    // The current engine's orders: the port the wiring connects (empty without one).
    static ZRKit::Port<GameDailyOrders>& current() {
        return Global::Context::Of<GameDailyOrders>();
    }

    engine::Signal<> onChanged;  // new orders were drawn, or one was handed in

    // Every room is done: the orders are on.
    bool active() const;
    // Draws today's orders when the game is finished and the record holds an earlier day's (or
    // none); saves and tells onChanged. Returns whether it drew.
    bool Renew();
    // Items of `item`'s chain at its level the player holds.
    static int Count(const Database::DailyOrderItemDbo& item);
    // Order `index` of today is open and the player holds all it asks for.
    bool IsMet(std::size_t index) const;
    // Hands order `index` in: takes its items, pays its rewards and records it. False (and
    // nothing changes) when it is handed in already, unknown, or not met.
    bool HandIn(std::size_t index);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Game::Logics::Gameplay
