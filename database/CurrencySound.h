// Where the player record's gain sounds go. The record sits below the game's AudioManager and
// cannot reach it, so the game installs the player once per run
// (engine.Service<CurrencySound>().play = ...); without one the gains are silent.
#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace Game::Logics::Database {

class CurrencySound {
  public:
    // What rose: each has its own sound (the AudioManager's gotGold .. gotExp).
    enum class Gain { Gold, Diamond, Energy, Exp };

    explicit CurrencySound(engine::Engine&) {}

    // Plays the sound of `gain`; empty: no sound.
    std::function<void(Gain gain)> play;

    // Plays through the current engine's player, when one is installed.
    static void Play(Gain gain);
};

}  // namespace Game::Logics::Database
