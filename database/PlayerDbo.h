// The player's record: gold, diamonds, energy, level and experience, and the two stored times
// behind the day change and energy regeneration. Its change operations are the only way the
// game alters these values; with `notify` each announces the change on the event bus
// (HallEnergyChanged 200 .. HallExpChanged 204) for the status bar. None of them saves: callers
// call Save() when done. Only energy has a cap (DB::MaxEnergy(), from the general configuration),
// and only where a caller asks for it; no value is clamped at 0 except energy.
#pragma once

#include <cstdint>
#include <tuple>

#include "database/StoredLimits.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Database {

struct PlayerDbo {
    static constexpr const char* Key = "KeyPlayerDBO";

    int gold = 100;
    int energy = 100;
    int diamond = 50;
    int level = 1;
    int exp = 0;                         // experience towards the next level
    bool isNew = true;                   // true until the record is first saved
    std::int64_t lastLoginTime = 0;      // Unix seconds of the last start or day change
    std::int64_t energyRestoreTime = 0;  // Unix seconds the running restore period began; 0: none

    // The stored record, or a new one.
    static PlayerDbo Load();
    // Whether the save file holds a player record (false only on a first start).
    static bool Exists();
    // Clears isNew, writes the record and marks the database dirty.
    void Save();

    // energy >= DB::MaxEnergy().
    bool IsFullEnergy() const;
    bool HasEnoughEnergy(int cost) const { return energy >= cost; }

    void ChangeGold(int val, bool notify);
    void ChangeDiamond(int val, bool notify);
    // Experience never raises the level by itself.
    void ChangeExp(int val, bool notify);
    // Energy floors at 0; with `checkLimit` it is capped at maxEnergy. Reaching the cap ends the
    // restore period.
    void ChangeEnergy(int val, bool notify, bool checkLimit, bool playSound);
    void ChangeLevel(bool notify);

    // The energy earned over time, the same in the running game and at a start: every whole
    // period of `periodSeconds` since energyRestoreTime adds a point, up to the cap, and the part
    // of a period that runs is kept (the next period counts on from it). Below the cap with no
    // period running one starts `now`; at or above the cap none runs. A period stamped ahead of
    // `now` (the clock set back) begins `now`. With `notify` a credit sends HallEnergyChanged.
    // Returns whether the record changed (the caller saves).
    bool RestoreEnergy(std::int64_t now, int periodSeconds, bool notify);

    // Gold, diamonds and experience may go below 0 (callers check before spending) and their
    // changes stop at the int range; energy floors at 0; the level is checked against the
    // experience table at start-up (database/StoredValues.h).
    static constexpr auto Fields() {
        using P = PlayerDbo;
        return std::tuple{engine::Field("gold", &P::gold),
                          engine::Field("energy", &P::energy).Within(0, INT32_MAX),
                          engine::Field("diamond", &P::diamond),
                          engine::Field("level", &P::level).Within(1, MaxStoredCount),
                          engine::Field("exp", &P::exp),
                          engine::Field("isNew", &P::isNew),
                          engine::TimeField("lastLoginTime", &P::lastLoginTime),
                          engine::TimeField("energyRestoreTime", &P::energyRestoreTime)};
    }
};

}  // namespace Game::Logics::Database
