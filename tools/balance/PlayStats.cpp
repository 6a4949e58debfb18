/*
 * Sums sets of counters and takes the difference of two snapshots. Add names its fields one by
 * one, while Difference goes through the JSON form, so a new counter needs both a line in Add and
 * an entry in the header's JSON list.
 */
#include "tools/balance/PlayStats.h"

#include <algorithm>

namespace balance {

void Counters::Add(const Counters& o) {
    taps += o.taps;
    spawnTaps += o.spawnTaps;
    merges += o.merges;
    energySpent += o.energySpent;
    energyRestored += o.energyRestored;
    goldEarned += o.goldEarned;
    goldSpent += o.goldSpent;
    diamondsEarned += o.diamondsEarned;
    diamondsSpent += o.diamondsSpent;
    sold += o.sold;
    parked += o.parked;
    fromQueue += o.fromQueue;
    chestsOpened += o.chestsOpened;
    energyBought += o.energyBought;
    shopBuys += o.shopBuys;
    gameSeconds += o.gameSeconds;
    waitSeconds += o.waitSeconds;
    awaySeconds += o.awaySeconds;
    fillSum += o.fillSum;
    fillSamples += o.fillSamples;
    // A peak is not summed: 0.6 and 0.8 give 0.8.
    fillMax = std::max(fillMax, o.fillMax);
    stuckNoMove += o.stuckNoMove;
    stuckFullBoard += o.stuckFullBoard;
    stuckNoEnergy += o.stuckNoEnergy;
}

Counters Difference(const Counters& later, const Counters& earlier) {
    engine::Json a = later, b = earlier;
    for (auto& [key, value] : a.items()) {
        if (value.is_number_integer())
            value = value.get<long long>() - b.at(key).get<long long>();
        else if (value.is_number())
            value = value.get<double>() - b.at(key).get<double>();
    }
    Counters d = a.get<Counters>();
    d.fillSum = 0;
    d.fillSamples = 0;
    // Subtraction cannot recover a peak: 0.9 in both snapshots says nothing of the time between.
    d.fillMax = 0;
    return d;
}

}  // namespace balance
