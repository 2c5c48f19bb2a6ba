// What the states cost.
#pragma once

#include <string>
#include <vector>

#include "engine/core/decimal.h"

namespace tolltown {

struct StateData {
    std::string StateName;  ///< "New_Mexico"
    std::string Title;      ///< What the player reads.
    Decimal Cost;
    int Level = 0;  ///< The star level from which it can be bought.
};

using StatesTable = std::vector<StateData>;

/// The big map's prices, which keep the order of those of single-city mode and rise in even steps.
struct StatePrices {
    Decimal Cheapest;
    Decimal Step;

    /// A free state stays free, and none waits for a star level. Of equal costs the earlier row is the cheaper.
    StatesTable Reprice(StatesTable singleCity) const;
};

}  // namespace tolltown
