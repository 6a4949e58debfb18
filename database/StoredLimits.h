// The bounds of the counts the save records hold (levels, taps, stocks, steps, slots): far
// beyond what any play or configuration reaches, and far enough from the int range that the
// sums and differences their uses make (a level + 1, a configured count − a stored one) cannot
// overflow. Times are bounded by the clock's range (engine::TimeField).
#pragma once

namespace Game::Logics::Database {

inline constexpr int MaxStoredCount = 1'000'000;

}  // namespace Game::Logics::Database
