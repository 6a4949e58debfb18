/*
 * Changes the player's values in memory and stores the record through DboUtils. A currency change
 * plays its sound for a gain only, adds without wrapping and then sends its event, so a listener
 * reads the new value. RestoreEnergy turns elapsed time into points and credits them through
 * ChangeEnergy, which also ends the restore period at the cap.
 */
#include "database/PlayerDbo.h"

#include <algorithm>
#include <limits>

#include "database/CurrencySound.h"
#include "database/DB.h"
#include "database/DboUtils.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/util/TimeRule.h"

namespace Game::Logics::Database {
namespace {

using ZRKit::EventManager;
using ZRKit::GameEvent;

using Gain = CurrencySound::Gain;

// Adds without wrapping around: a sum past the int range stops at its end.
int Add(int value, int delta) {
    // Widened before the addition, because a signed int overflow is undefined: 2147483600 + 100
    // stops at 2147483647.
    auto sum = static_cast<std::int64_t>(value) + delta;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

PlayerDbo PlayerDbo::Load() {
    return DboUtils::Load<PlayerDbo>(Key);
}

bool PlayerDbo::Exists() {
    return DboUtils::Has(Key);
}

void PlayerDbo::Save() {
    // Cleared before the write, so that the stored text already holds false.
    isNew = false;
    DboUtils::Save(Key, *this, false);
}

bool PlayerDbo::IsFullEnergy() const {
    return energy >= DB::MaxEnergy();
}

void PlayerDbo::ChangeGold(int val, bool notify) {
    if (val > 0) CurrencySound::Play(Gain::Gold);
    gold = Add(gold, val);
    if (notify) EventManager::Notify(GameEvent::HallGoldChanged);
}

void PlayerDbo::ChangeDiamond(int val, bool notify) {
    if (val > 0) CurrencySound::Play(Gain::Diamond);
    diamond = Add(diamond, val);
    if (notify) EventManager::Notify(GameEvent::HallDiamondChanged);
}

void PlayerDbo::ChangeExp(int val, bool notify) {
    if (val > 0) CurrencySound::Play(Gain::Exp);
    exp = Add(exp, val);
    if (notify) EventManager::Notify(GameEvent::HallExpChanged);
}

void PlayerDbo::ChangeEnergy(int val, bool notify, bool checkLimit, bool playSound) {
    if (val > 0 && playSound) CurrencySound::Play(Gain::Energy);
    // A loss larger than the energy left stops at 0: 3 with a change of -5 gives 0.
    energy = std::max(Add(energy, val), 0);
    if (checkLimit) energy = std::min(energy, DB::MaxEnergy());
    // Tested without checkLimit too, since a gain may pass the cap, and before the event, so a
    // listener sees no period running at full energy.
    if (IsFullEnergy()) energyRestoreTime = 0;
    if (notify) EventManager::Notify(GameEvent::HallEnergyChanged);
}

void PlayerDbo::ChangeLevel(bool notify) {
    level = Add(level, 1);
    if (notify) EventManager::Notify(GameEvent::HallLevelChanged);
}

bool PlayerDbo::RestoreEnergy(std::int64_t now, int periodSeconds, bool notify) {
    const int cap = DB::MaxEnergy();
    if (energy >= cap) {
        // Only the first call at full energy can report a change; later ones give the caller
        // nothing to save.
        const bool changed = energyRestoreTime != 0;
        energyRestoreTime = 0;
        return changed;
    }
    if (energyRestoreTime <= 0) {
        energyRestoreTime = now;
        return true;
    }
    // A start moved back to now is a change to save even when no whole period has passed.
    const bool held = ZRKit::TimeRule::HoldStart(energyRestoreTime, now);
    // At least 1, so the division below never divides by 0.
    const std::int64_t period = std::max(periodSeconds, 1);
    const std::int64_t periods = (now - energyRestoreTime) / period;
    if (periods <= 0) return held;
    // Example with cap 100, energy 97 and a period of 60: after 130 seconds, 2 periods are less
    // than the room of 3, so the start moves by 120, 10 seconds stay counted and the energy is 99.
    // After 200 seconds, 3 periods fill the room, the start becomes 0 and the energy 100.
    const std::int64_t room = static_cast<std::int64_t>(cap) - energy;
    // The start moves first, so a listener of the change sees the period that now runs.
    energyRestoreTime = periods < room ? energyRestoreTime + periods * period : 0;
    ChangeEnergy(static_cast<int>(std::min(periods, room)), notify, /*checkLimit=*/true,
                 /*playSound=*/false);
    return true;
}

}  // namespace Game::Logics::Database
