#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Paces the timed offers.
class RewardedAdsIntervalManager : public Manager<RewardedAdsIntervalManager> {
public:
    bool IntervalActive = true;
    bool StopIntervalForIAPBuildings = false;
    Ref<Object> OffersWindow;

    float MoneyTruckInterval = 5;

    bool IsAnyPopUpActive() const { return false; }
    void ResetInterval() {}
};

}  // namespace tolltown
