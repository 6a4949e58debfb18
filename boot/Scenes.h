// Registers the game's three scenes: the splash scene (first), "Login" and the main scene at
// address "main_scene".
#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Game::Logics::Boot {

inline constexpr const char* SplashSceneName = "Splash";
inline constexpr const char* LoginSceneName = "Login";
inline constexpr const char* MainSceneAddress = "main_scene";

void RegisterScenes(engine::Engine& engine);

}  // namespace Game::Logics::Boot
