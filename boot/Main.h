// The main scene's boot: when created it sets the grey material, opens the save database and
// loads the UI atlas (the screens are built after it and find their records open), then runs
// the once-a-second housekeeping tick; when the scene's first frame starts, every screen
// exists and it initialises the hall and the SDK layer (each step as its module exists).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Material.h"
#include "engine/Ref.h"
#include "hall/HallCtl.h"
#include "kit/pattern/MonoSingleton.h"

namespace Game::Logics::Boot {

class Main : public ZRKit::Pattern::MonoSingleton<Main> {
  public:
    static constexpr float TickSeconds = 1.0f;

    // The grey UI material (set by the scene).
    std::shared_ptr<const engine::Material> _grayMat;
    // The hall, initialised after the database and the atlas (set by the scene).
    engine::Ref<Hall::HallCtl> _hallCtl;

    void Awake() override;
    // Initialises the hall, then tells the player when the save file could not be read (the
    // damaged file is kept aside; the backup or a new game is playing) and when stored items of
    // the bag or the queue were set aside.
    void Start() override;

    // Number of housekeeping ticks so far (diagnostics and tests).
    int tickCount() const { return _ticks; }

  private:
    void Tick();
    int _ticks = 0;
    std::string _itemsNotice;  // the set-aside stored items, told at Start
};

}  // namespace Game::Logics::Boot
