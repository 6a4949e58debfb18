// The daily orders of a game whose every room is done, stored under "dailyOrderDbo": the
// day they were drawn for, how many orders were ever drawn (their numbers), and today's
// orders, each with the items it asks for, what it pays and whether it was handed in. A save
// made before the record existed has none and loads an empty one (no orders, never drawn).
//
//   DB::dailyOrderDbo().orders[0].isCompleted = true;
//   DB::dailyOrderDbo().Save();  // written to the file at once
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/save/RecordFields.h"

namespace Game::Logics::Database {

// One item an order asks for: `quantity` items of chain `chainId` at `level`.
struct DailyOrderItemDbo {
    std::string chainId;
    int level = 1;     // 1..99
    int quantity = 1;  // 1..99

    static constexpr auto Fields() {
        using D = DailyOrderItemDbo;
        return std::tuple{engine::Field("chainId", &D::chainId),
                          engine::RangedField("level", &D::level, 1, 99),
                          engine::RangedField("quantity", &D::quantity, 1, 99)};
    }
};

// One order: what it asks for and its rewards (currency amounts, 0 for none).
struct DailyOrderEntryDbo {
    int number = 0;  // 1, 2, ... over the whole game: the order's name in logs
    std::vector<DailyOrderItemDbo> items;
    int gold = 0;
    int exp = 0;
    int diamond = 0;
    int energy = 0;
    bool isCompleted = false;  // handed in

    static constexpr auto Fields() {
        using D = DailyOrderEntryDbo;
        constexpr int Most = 1000000;
        return std::tuple{engine::RangedField("number", &D::number, 0, 1 << 30),
                          engine::Field("items", &D::items),
                          engine::RangedField("gold", &D::gold, 0, Most),
                          engine::RangedField("exp", &D::exp, 0, Most),
                          engine::RangedField("diamond", &D::diamond, 0, Most),
                          engine::RangedField("energy", &D::energy, 0, Most),
                          engine::Field("isCompleted", &D::isCompleted)};
    }
};

struct DailyOrderDbo {
    static constexpr const char* Key = "dailyOrderDbo";

    int day = 0;    // the local day the orders are for: year * 1000 + day of the year; 0: none
    int drawn = 0;  // orders drawn so far in this game
    std::vector<DailyOrderEntryDbo> orders;

    // The stored record, or an empty one (an older save).
    static DailyOrderDbo Load();
    // Writes the record and the save file at once (a hand-in pays, as a quest's does).
    void Save() const;

    static constexpr auto Fields() {
        using D = DailyOrderDbo;
        return std::tuple{engine::RangedField("day", &D::day, 0, 99999999),
                          engine::RangedField("drawn", &D::drawn, 0, 1 << 30),
                          engine::Field("orders", &D::orders)};
    }
    // Throws ContentError for an order that asks for nothing or an item without its chain.
    void OnRead(const engine::JsonIn& in) const;
};

}  // namespace Game::Logics::Database
