#pragma once

#include "engine/core/decimal.h"
#include "engine/scene/object.h"
#include "traffic/vehicles/car_types.h"

namespace tolltown {

/// The missions, and the hooks that count toward them.
class MissionManager : public Manager<MissionManager> {
public:
    bool MissionsActive = false;

    void OnMoneyGained(const Decimal& /*amount*/) {}
    void OnClickXTimes() {}
    void OnRoadUpgraded() {}
    void OnCarAdded() {}
    void OnCarsMerged() {}
    void OnIncomeUpgraded() {}
    void OnCarsUnlocked(int /*level*/, CarTypes /*kind*/) {}
};

}  // namespace tolltown
