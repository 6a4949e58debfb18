// The kit's headless UI screen with the game's sounds and clips registered, as at start-up.
#pragma once

#include <functional>
#include <utility>

#include "global/GameContent.h"
#include "kit_ui/UiScene.h"

namespace testsupport {

struct GameUiScene : UiScene {
    explicit GameUiScene(std::function<void(engine::GameObject& popupRoot)> build)
        : UiScene(std::move(build), Game::Logics::Global::RegisterGameContent) {}
};

}  // namespace testsupport
