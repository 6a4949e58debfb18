// How a counter of "have of need" reads wherever the game shows one (a quest's items, the
// experience to the next level): "1/2" while short, and "2/2 ✓" once met, never "3/2".
//
//   text.text = CountText(count, cond.quantity);
#pragma once

#include <string>

namespace Game::Logics::Global {

std::string CountText(int have, int need);

}  // namespace Game::Logics::Global
