// The hall's popups under the popup root: the daily sign-in, the level rewards and the
// settings, each a dimmed full-screen object "HallSignIn", "HallPlayerLevelDetail" and
// "HallSettings" with its window "Panel" (close button "Panel/BtnClose"), inactive until shown.
#pragma once

#include "engine/GameObject.h"

namespace Game::Logics::Hall {

class HallCtl;
class HallPlayerLevelDetail;
class HallSettings;
class HallSignIn;

HallSignIn& BuildHallSignIn(engine::GameObject& popupRoot);
HallPlayerLevelDetail& BuildHallPlayerLevelDetail(engine::GameObject& popupRoot);
HallSettings& BuildHallSettings(engine::GameObject& popupRoot);
// All three, handed to the hall.
void BuildHallPopups(engine::GameObject& popupRoot, HallCtl& hall);

}  // namespace Game::Logics::Hall
