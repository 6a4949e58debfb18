// The main scene's boot: when created it sets the grey material, opens the save database,
// loads the UI atlas, initialises the hall and the SDK layer (each step as its module exists),
// then runs the once-a-second housekeeping tick.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Material.h"
#include "kit/pattern/MonoSingleton.h"

namespace Game::Logics::Boot {

class Main : public ZRKit::Pattern::MonoSingleton<Main> {
  public:
    static constexpr float TickSeconds = 1.0f;

    // The grey UI material (set by the scene).
    std::shared_ptr<const engine::Material> _grayMat;

    void Awake() override;
    // Tells the player, once the screen is up, when the save file could not be read (the
    // damaged file is kept aside; the backup or a new game is playing).
    void Start() override;

    // Number of housekeeping ticks so far (diagnostics and tests).
    int tickCount() const { return _ticks; }

  private:
    void Tick();
    int _ticks = 0;
};

}  // namespace Game::Logics::Boot
