// The decoration of a finished quest spot: once every quest of the spot is handed in, a
// "decorate" button with its price shows over the spot; a tap asks the player to confirm, and
// the gold buys the spot its decorated look (a glow and sparkles over the final look, or the
// room's own decoration). Gold and the decorated spot reach the disk in one write, and the look
// is shown again after a restart. The price grows with each spot decorated.
//
//   decoration.Refresh();   // after the spot's looks change (its start, its final look)
//   decoration.OnTap();     // the button, through the map's picking
#pragma once

#include <string>

#include "config/map/MapRooms.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

class GameQuest;
class SpotLook;

class SpotDecoration : public ZRKit::ZRBehavior {
  public:
    std::string key;    // "<room id>.<spot name>", its entry in the quest record
    SpotLookDef look;   // the decorated look
    int basePrice = 0;  // gold for the first spot decorated
    int priceStep = 0;  // gold more for each spot decorated before
    engine::Ref<GameQuest> spot;
    engine::Ref<SpotLook> spotLook;
    engine::Ref<engine::GameObject> button;  // shown while the spot can be decorated
    engine::Ref<engine::Text> priceText;

    // The gold the next decoration costs.
    int Price() const;
    // Every quest of the spot is handed in.
    bool Finished() const;
    bool Decorated() const;
    // Shows the button while the spot is finished and not decorated, the decorated look once
    // it is.
    void Refresh();
    // The button: the confirmation, then Buy.
    void OnTap();
    // Pays and decorates: "金币不足" and nothing taken with too little gold; false then (and
    // when the spot is not finished or is decorated already).
    bool Buy();
};

}  // namespace Game::Logics::Gameplay
