// The toast of a button whose screen the game does not have yet: "<screen> is coming soon".
#pragma once

#include <string_view>

namespace Game::Logics::Hall {

// Shows "hall.comingSoon" with the screen's name (the term `screenNameKey`) in the toast.
void SayComingSoon(std::string_view screenNameKey);

}  // namespace Game::Logics::Hall
