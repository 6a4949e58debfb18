// Checks of a save file's records against what a first start writes and against the
// configuration their numbers count in. Each throws ContentError naming the file, the record's
// path and what was expected, so the file is damaged: kept aside, the backup tried, the player
// told (DB::Init). A record a save does not hold keeps its defaults.
//
//   DB::Init(general, bag, [&](const engine::JsonIn& doc) {
//       StoredValues::CheckPlayerLevel(doc, expTable);
//       StoredValues::CheckShopStocks(doc, shopTable);
//   });
#pragma once

#include "config/GameBagConfig.h"
#include "config/GameExpConfig.h"
#include "config/GameShopConfig.h"
#include "engine/Json.h"

namespace Game::Logics::Database::StoredValues {

// A first start writes the bag's record, and with quest graphs the quest record, in its first
// write (saves of 0.0.2 hold neither): a file holding the quest record without the bag's, or
// (`questsWritten`: the game has quest graphs) the bag's without the quest record, lost it.
void CheckWrittenTogether(const engine::JsonIn& document, bool questsWritten);
// The bag's capacity is one of the bag table's steps (at most its last), and it holds at most
// one item per slot.
void CheckBagCapacity(const engine::JsonIn& document, const Gameplay::GameBagConfig& bag);
// The player's level is a level of the experience table: at most its top.
void CheckPlayerLevel(const engine::JsonIn& document, const Gameplay::GameExpConfig& exp);
// A stock left of a configured goods line is at most the line's stock (a line the shop no
// longer has is dropped by its next draw).
void CheckShopStocks(const engine::JsonIn& document, const Gameplay::GameShopConfig& shop);

}  // namespace Game::Logics::Database::StoredValues
