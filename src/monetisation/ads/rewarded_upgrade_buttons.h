// The videos that pay for a level of one of the four city upgrades.
#pragma once

#include "economy/upgrades/car_merge_upgrade.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/income_upgrade.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "monetisation/ads/rewarded_video_button.h"

namespace tolltown {

template <class Upgrade>
class RewardedUpgrade : public RewardedVideoButton {
protected:
    void Grant() override { Upgrade::Instance->BuyWithRewarded(); }
};

using RewardedIntersectionUpgrade = RewardedUpgrade<IntersectionUpgrade>;
using RewardedCarSpawnUpgrade = RewardedUpgrade<CarSpawnUpgrade>;
using RewardedCarMergeUpgrade = RewardedUpgrade<CarMergeUpgrade>;
using RewardedIncomeUpgrade = RewardedUpgrade<IncomeUpgrade>;

}  // namespace tolltown
