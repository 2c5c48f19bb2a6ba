// The states as assets/states.json describes them.
#pragma once

#include <string>
#include <vector>

#include "art/atlas.h"
#include "economy/states/states_table.h"

namespace tolltown {

struct StatePlan : StateData {
    Atlas::Region Shape;
    std::vector<int> Neighbours;  ///< Indexes among the playable states.
    int Videos = 0;
    bool IsStart = false;
};

struct Country {
    std::vector<StatePlan> Playable;  ///< Saves know them by this order.
    std::vector<StatePlan> Scenery;
    std::vector<StatePrices> Variants;

    /// Throws a ContentError unless there is one start, from which every playable state can be reached.
    static Country Load();
};

}  // namespace tolltown
