/*
 * Gives each positive cost a new price by its rank: with Cheapest 10 and Step 5, costs of 500, 0
 * and 200 become 15, 0 and 10.
 */
#include "economy/states/states_table.h"

#include <algorithm>

namespace tolltown {

StatesTable StatePrices::Reprice(StatesTable singleCity) const {
    std::vector<StateData*> ranking;
    for (StateData& row : singleCity) {
        row.Level = 0;
        if (row.Cost > 0) ranking.push_back(&row);
    }
    std::ranges::stable_sort(ranking, {}, &StateData::Cost);
    for (std::size_t rank = 0; rank < ranking.size(); ++rank) ranking[rank]->Cost = Cheapest + Step * rank;
    return singleCity;
}

}  // namespace tolltown
