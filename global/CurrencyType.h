// The currencies a price can be paid in.
#pragma once

namespace Game::Logics::Global {

enum class CurrencyType : int { Gold = 0, Diamond = 1 };

}  // namespace Game::Logics::Global
