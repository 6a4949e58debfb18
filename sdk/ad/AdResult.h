// The parameter of every ad event (AdSomeoneCompleted, AdSomeoneSkipped, AdSomeoneShow).
#pragma once

#include <cstdint>
#include <string>

namespace Game::Logics::SDK {

// A placement made from a placement id. It keeps nothing: the game has one placement, so
// listeners never need to tell placements apart.
struct AdPlacement {
    AdPlacement() = default;
    explicit AdPlacement(const std::string& /*placementId*/) {}
};

struct AdResult {
    AdPlacement plancement;       // the placement (the field's name is spelled this way)
    std::int32_t resultCode = 0;  // 0: success; no adapter reports anything else
};

}  // namespace Game::Logics::SDK
