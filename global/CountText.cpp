/*
 * Caps the count at a positive need: 3 of 2 gives "2/2 ✓", while 0 of 0 stays "0/0".
 */
#include "global/CountText.h"

namespace Game::Logics::Global {

std::string CountText(int have, int need) {
    if (need > 0 && have >= need) return std::to_string(need) + "/" + std::to_string(need) + " ✓";
    return std::to_string(have) + "/" + std::to_string(need);
}

}  // namespace Game::Logics::Global
