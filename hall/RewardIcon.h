// The picture of a reward in a popup cell: an item reward shows the item itself at its level
// (a display copy that ignores taps), a currency its icon.
#pragma once

#include <string>

#include "config/GameReward.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace Game::Logics::Hall {

// A sprite for `look`: the UI atlas sprite of that name, else the emoji drawn `px` tall.
engine::SpritePtr LookSprite(const std::string& look, int px);
// Puts a display copy of the reward's item at its level under `icon`, scaled to fit the
// icon's rect, and hides the icon's own image. Nothing for a currency reward.
void ShowRewardItem(engine::GameObject& icon, const Gameplay::GameReward& reward);
// Removes the item copies under `icon` (a refresh shows the picture again).
void ClearRewardItem(engine::GameObject& icon);

}  // namespace Game::Logics::Hall
