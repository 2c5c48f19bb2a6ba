#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Sends the money truck through the city.
class MoneyTruckController : public Manager<MoneyTruckController> {
public:
    bool MoneyTruckActive = false;
    Event<> MoneyTruckRemovedAction;

    void RemoveMoneyTruckFromGame() {}
};

}  // namespace tolltown
