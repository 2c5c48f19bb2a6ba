#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Paces the timed offers.
class RewardedAdsIntervalManager : public Manager<RewardedAdsIntervalManager> {
public:
    bool IntervalActive = true;
    bool StopIntervalForIAPBuildings = false;
    Ref<Object> OffersWindow;

    void ResetInterval() {}
};

}  // namespace tolltown
