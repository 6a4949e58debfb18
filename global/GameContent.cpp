/*
 * Hands the game's sounds to the engine's sound manager, then its animation clips to the library
 * owned by the animation system.
 */
#include "global/GameContent.h"

#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/SoundManager.h"
#include "global/GameClips.h"
#include "global/SoundBank.h"

namespace Game::Logics::Global {

void RegisterGameContent(engine::Engine& engine) {
    RegisterGameSounds(engine.Service<engine::SoundManager>());
    RegisterGameClips(engine.Service<engine::AnimationSystem>().library());
}

}  // namespace Game::Logics::Global
