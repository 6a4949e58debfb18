// The layouts of the login and main scenes: canvases, the shared popups, the board screen and
// the hall.
#pragma once

namespace engine {
class Scene;
}

namespace Game::Logics::Hall {
class HallCtl;
}

namespace Game::Logics::Boot {

// The login screen over a warm background, with the login's own alert.
void BuildLoginLayout(engine::Scene& scene);
// The main scene's UI: the "UI Root" canvas with the board screen and the hall (showing the
// hall view), the "Popup Root" canvas above it with the alert, the transition and the toast,
// the UI manager and the "UI" pool. Returns the hall's controller, for the boot to initialise.
Hall::HallCtl& BuildMainLayout(engine::Scene& scene);

}  // namespace Game::Logics::Boot
