// The videos that pay for cities, states, buildings and vehicles, or multiply a reward.
#pragma once

#include "economy/big_map/city_buy_area.h"
#include "economy/buildings/shops.h"
#include "economy/garage/car_datas.h"
#include "economy/progress/level_progression_manager.h"
#include "economy/progress/mission_manager.h"
#include "economy/states/states.h"
#include "economy/upgrades/car_merge_upgrade.h"
#include "monetisation/ads/rewarded_video_button.h"

namespace tolltown {

// These four lie somewhere below what they pay for.

class RewardedBigMapCity : public RewardedVideoButton {
protected:
    void Grant() override { Owner().GetInParents<CityBuyArea>()->AdWatched(); }
};

class RewardedState : public RewardedVideoButton {
protected:
    void Grant() override { Owner().GetInParents<States>()->AdWatched(); }
};

class RewardedShops : public RewardedVideoButton {
protected:
    void Grant() override { Owner().GetInParents<Shops>()->BuyShop(true); }
};

class RewardedCarPanel : public RewardedVideoButton {
public:
    void OnEnable() override;  ///< Takes its placement's name from its row.

protected:
    void Grant() override { Owner().GetInParents<CarDatas>()->RewardedWatched(); }
};

class RewardedGetCar : public RewardedVideoButton {
public:
    void OnRewardedDenied() override;

protected:
    void Grant() override { CarMergeUpgrade::Instance->RewardedGetCar(); }
};

class RewardedLevelProgressionReward : public RewardedVideoButton {
public:
    void OnRewardedDenied() override;

protected:
    void Grant() override { LevelProgressionManager::Instance->ClaimRewardWithMultiplier(); }
};

class RewardedMissionRewardMultiply : public RewardedVideoButton {
protected:
    void Grant() override { MissionManager::Instance->ClaimMissionRewardsMultiplier(); }
};

/// On the money truck's bubble. A tap on the truck itself presses it, too.
class RewardedMoneyTruck : public RewardedVideoButton {
public:
    void Update() override;

protected:
    void Grant() override;
};

}  // namespace tolltown
