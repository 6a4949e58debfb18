// The shop's draws and refresh rules over its record: the start-up draw of every category, the
// day change (EveryDay categories draw anew with full stock, Interval categories get their ad
// refresh back) and the refresh of one category (a new draw, full stock again).
//
//   GameShopDraws::Init(DB::shopDbo(), config, Utils::GetTimeStamp(), engine::Random::Global());
//   GameShopDraws::RefreshGoods(DB::shopDbo(), config, GameShopCategory::FlashSale, now, random);
#pragma once

#include <cstdint>

#include "config/GameShopConfig.h"
#include "database/shop/GameShopDbo.h"
#include "engine/Random.h"

namespace Game::Logics::Shop {

using Gameplay::GameShopCategory;
using Gameplay::GameShopCategoryConfig;
using Gameplay::GameShopConfig;
using Gameplay::GameShopDbo;
using Gameplay::GameShopInfo;

class GameShopDraws {
  public:
    // The local day of `stamp` (Unix seconds) as days since 1970-01-01 in the device's zone.
    static std::int64_t DayIndex(std::int64_t stamp);

    // Picks up to refreshNum lines of `config` into `info.goodsIds` (appended), each drawn
    // uniformly from the lines not yet drawn; with isDeDuplication a line of a chain or
    // currency drawn already is discarded without counting. Stops early when the lines run out.
    static void Draw(const GameShopCategoryConfig& config, GameShopInfo& info,
                     engine::Random& random);
    // Start-up: applies a day change missed while the game was closed, then gives every
    // configured category without an info a fresh draw made `now`; saves.
    static void Init(GameShopDbo& dbo, const GameShopConfig& config, std::int64_t now,
                     engine::Random& random);
    // The day change: Interval categories get firstRefresh back and keep their draws and
    // stocks; EveryDay categories lose their stocks and infos and are drawn anew; saves.
    // Applies once per local day and only on a later day than the last applied (a second call
    // on the same day, or on an earlier day after the clock was set back, does nothing).
    static void DayChanged(GameShopDbo& dbo, const GameShopConfig& config, std::int64_t now,
                           engine::Random& random);
    // A new draw of `category` made `now`, with full stock for the lines of the old draw;
    // nothing without its info or configuration. Saves.
    static void RefreshGoods(GameShopDbo& dbo, const GameShopConfig& config,
                             GameShopCategory category, std::int64_t now, engine::Random& random);
};

}  // namespace Game::Logics::Shop
