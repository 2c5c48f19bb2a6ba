// How much money the shop's packs hold. It follows the prices of the roads around the player's road level.
#pragma once

#include <array>
#include <functional>

#include "engine/core/decimal.h"

namespace tolltown {

struct PackYardstick {
    std::function<Decimal(int)> RoadPrice;  ///< By the distance from the player's road level.
    Decimal BestIncomePerSecond;

    static PackYardstick OfPlayedCity();
};

/// The prices of `count` roads together, from the one that was bought last.
Decimal RoadPrices(const PackYardstick& yardstick, int count);

/// Rounds up to the next number with one significant digit: 12,345 and 19,999 give 20,000, and 20,000 gives 30,000.
/// From a billion on it changes nothing.
Decimal FloorMoney(const Decimal& amount);

/// Amounts 1 to 4 of the shop, and 1 and 2 of the older one.
std::array<Decimal, 4> ShopAmounts(const PackYardstick& yardstick);
std::array<Decimal, 2> LegacyShopAmounts(const PackYardstick& yardstick);

/// 0 for what is no number.
float ParseStringToFloat(std::string_view text);

}  // namespace tolltown
