// The content check's expected energy of each room (config/quest/RoomEnergy.h), for the lab's
// report to set beside what the bot spent.
#pragma once

#include <map>
#include <string>

namespace balance {

// Room id -> expected energy from the spawn weights; empty, with the reason in `why`, when the
// content cannot be read.
std::map<std::string, double> RoomEstimates(std::string& why);

}  // namespace balance
