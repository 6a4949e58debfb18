// Where the click sounds of ZRButtons go. The kit cannot reach the game's AudioManager, so the
// game installs the player once per run (engine.Service<ClickSound>().play = ...); without a
// player buttons are silent.
#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace ZRKit {

class ClickSound {
  public:
    explicit ClickSound(engine::Engine&) {}

    // Plays the closing sound (`close` true) or the plain click; empty: no sound.
    std::function<void(bool close)> play;

    // Plays through the current engine's player, when one is installed.
    static void Play(bool close);
};

}  // namespace ZRKit
