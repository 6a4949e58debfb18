// The game's content that the engine plays by name: its sounds (SoundBank) and its animation
// clips (GameClips). Registered with each engine at start-up, before any scene is built.
#pragma once

namespace engine {
class Engine;
}

namespace Game::Logics::Global {

void RegisterGameContent(engine::Engine& engine);

}  // namespace Game::Logics::Global
