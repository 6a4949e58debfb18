// The bag's and the item queue's stored items that cannot be shown (an entry that does not
// read, an unknown chain, a level outside its chain) would hide in their records: a bag whose
// slots held only such items looked empty and yet refused every item. At start-up they are
// taken out of the records, kept beside the save in "bag-set-aside.json" (the newest
// BoardSetAside::MaxEntries of them) for recovery, and the records saved without them, so they
// hold no slot; the player is told once.
//
//   std::string notice = StoredItemRepair::SetAsideUnknownItems();  // after DB::Init
#pragma once

#include <string>

namespace Game::Logics::Gameplay::StoredItemRepair {

constexpr const char* FileName = "bag-set-aside.json";
// The player's notice: "{count}" items set aside, "{items}" their names.
constexpr const char* NoticeTerm = "bag.damaged.items";

// Sets aside the unshowable items of DB::inventoryDbo() and DB::itemQueueDbo (the catalogue is
// the gameplay context's); returns the text that tells the player, empty when none was.
std::string SetAsideUnknownItems();

}  // namespace Game::Logics::Gameplay::StoredItemRepair
