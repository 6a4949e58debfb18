// Marks a plain shared button; it has no behaviour of its own.
#pragma once

#include "kit/ZRBehavior.h"

namespace Game::Logics::Global {

class CommonButton : public ZRKit::ZRBehavior {};

}  // namespace Game::Logics::Global
