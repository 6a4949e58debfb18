// The layouts of the three scenes: the splash and login screens with the game's logo and
// title, and the main scene's canvases, shared popups, board screen and hall.
#pragma once

#include <functional>

#include "boot/Wiring.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Game::Logics::Global {
class CommonAlert;
}

namespace Game::Logics::Boot {

// The warm background of the splash and login screens, filling `parent`.
void BuildWarmBackground(engine::GameObject& parent);
// The game's logo (a house) and its title (the term "game.title") under one group object,
// "Title", placed as both start screens show them; returns the group.
engine::GameObject& BuildGameTitle(engine::GameObject& parent);
// The splash screen: the warm background and the title, which starts invisible. Returns the
// setter of the title's alpha (0..1) for the splash's fade.
std::function<void(float)> BuildSplashLayout(engine::Scene& scene);

// The login screen over a warm background, with the login's own alert (returned).
Global::CommonAlert& BuildLoginLayout(engine::Scene& scene);
// The main scene's UI: the "UI Root" canvas with the board screen and the hall (showing the
// hall view), the "Popup Root" canvas above it with the alert, the transition and the toast,
// the UI manager and the "UI" pool. Returns what it built for the wiring (the tutorial is not
// part of the layout).
MainScreens BuildMainLayout(engine::Scene& scene);

}  // namespace Game::Logics::Boot
