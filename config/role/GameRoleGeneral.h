// The settings every cat shares: the likability a pet and a comb give. Loaded from
// assets/roles/GameRoleGeneral.json.
#pragma once

namespace Game::Logics::Gameplay {

struct GameRoleGeneral {
    static constexpr const char* SavePath = "Assets/Game/Res/Gameplay/Configs/General/角色通用";
    int touchLikabilityUp = 1;  // points per pet
    int combLikabilityUp = 2;   // points per comb
};

}  // namespace Game::Logics::Gameplay
