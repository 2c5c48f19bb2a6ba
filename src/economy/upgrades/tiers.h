// How prices and incomes grow with their level.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/decimal.h"

namespace tolltown {

/// Five multipliers, each of which takes over at a certain step.
struct Tiers {
    std::array<float, 5> Multipliers{1, 1, 1, 1, 1};
    std::array<int, 4> FirstSteps{};  ///< Of the second to the fifth.

    /// The price tiers of a tuning family, such as "CarAdd" or "PrinterSpeed".
    static Tiers OfPrices(std::string_view family);

    Decimal MultiplierAt(int step) const;

    /// `amount` times the multipliers of the steps from `first` up to, but not including, `end`.
    Decimal Grow(Decimal amount, int first, int end) const;
};

/// Cuts the cents off a price, when the tuning value "PriceFloor" is 1.
Decimal WithPriceFloor(const Decimal& price);

}  // namespace tolltown
