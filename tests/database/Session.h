// One run of the game's save database for tests: an engine started at a given local time in
// UTC+8, the real catalogue (optionally adjusted), the save folder of the test, DB::Init, and
// a record of the bus events sent.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/save/RecordIO.h"
#include "engine/testing/Driver.h"
#include "gameplay/board/GameContext.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "support/TempFolder.h"

namespace dbtest {

using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameCatalogue;
using Game::Logics::Gameplay::GameContext;
using ZRKit::GameEvent;

// A whole stored record of type T, every field as the game writes it, with `changes` over it (a
// stored record lacking a field it always writes is damaged).
template <class T>
engine::Json Whole(const engine::Json& changes = engine::Json::object()) {
    engine::Json record = engine::WriteRecord(T{});
    record.merge_patch(changes);
    return record;
}

// A saved player record: the new record's values with `changes` over it.
inline engine::Json Player(const engine::Json& changes = engine::Json::object()) {
    return Whole<Game::Logics::Database::PlayerDbo>(changes);
}

// Unix seconds of a local date-time in the tests' zone (UTC+8).
inline std::int64_t Local(int year, int month, int day, int hour = 12, int minute = 0) {
    engine::ManualClock clock(0);
    clock.SetFixedUtcOffset(8 * 3600);
    return clock.FromLocal({year, month, day, hour, minute, 0});
}

class Session {
  public:
    using Tune = std::function<void(GameCatalogue&)>;

    // Starts a run at `now` against `folder`; `tune` adjusts the catalogue first. With `init`
    // false the caller runs DB::Init itself.
    Session(const testsupport::TempFolder& folder, std::int64_t now, Tune tune = {},
            bool init = true)
        : _driver(Options(now)) {
        std::shared_ptr<GameCatalogue> catalogue = Shared();
        if (tune) {
            catalogue = GameCatalogue::Load();
            tune(*catalogue);
        }
        // The scene's context, given its catalogue before it wakes.
        auto& holder = _driver.engine().CreateObject("GameContext");
        holder.SetActive(false);
        holder.AddComponent<GameContext>().SetCatalogue(catalogue);
        holder.SetActive(true);
        for (GameEvent e : {GameEvent::HallEnergyChanged, GameEvent::HallGoldChanged,
                            GameEvent::HallDiamondChanged, GameEvent::HallLevelChanged,
                            GameEvent::HallExpChanged, GameEvent::SystemDayChanged})
            ZRKit::EventManager::AddListener(e, this, [this, e](const std::any&) { ++_sent[e]; });
        DB::SetSaveFolder(folder.path());
        if (init) DB::Init(catalogue->generalConfig, catalogue->bagConfig);
    }

    engine::testkit::Driver& driver() { return _driver; }
    int Sent(GameEvent e) const {
        auto it = _sent.find(e);
        return it == _sent.end() ? 0 : it->second;
    }
    void ClearSent() { _sent.clear(); }

  private:
    // The shipped catalogue, loaded once for every run that does not change it.
    static std::shared_ptr<GameCatalogue> Shared() {
        static std::shared_ptr<GameCatalogue> shared = GameCatalogue::Load();
        return shared;
    }
    static engine::testkit::DriverOptions Options(std::int64_t now) {
        engine::testkit::DriverOptions o;
        o.clockStart = static_cast<double>(now);
        o.utcOffset = 8 * 3600;
        return o;
    }

    engine::testkit::Driver _driver;
    std::map<GameEvent, int> _sent;
};

}  // namespace dbtest
