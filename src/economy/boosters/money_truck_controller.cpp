/*
 * Times the money truck's visit and works out what it pays. In big map mode the tier is refreshed
 * at intervals from the next road's price and the income; AddMoneyTruckToGame then fixes the
 * reward for the whole visit. The visit ends in RemoveMoneyTruckFromGame, either when the time
 * runs out or after the coins of MoneyFlowAnimation.
 */
#include "economy/boosters/money_truck_controller.h"

#include "economy/boosters/money_truck_canvas.h"
#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/coin_flight.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "economy/wallet/money_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "shell/sdk_manager.h"
#include "shell/switches/switches.h"

namespace tolltown {
namespace {

struct Tier {
    int SecondsToNextRoad;  ///< It applies when the road costs more than this much income.
    int Multiplier;
    float Interval;
};

// Keep SecondsToNextRoad rising: TierFor takes the last entry as the longest and walks down from
// there.
constexpr std::array<Tier, 4> TruckTiers{{{0, 30, 140}, {40, 30, 90}, {50, 40, 90}, {70, 50, 90}}};
constexpr float SecondsPerTierUpdate = 10;

int TierFor(const Decimal& roadPrice, const Decimal& income) {
    int tier = TruckTiers.size() - 1;
    const int longest = TruckTiers[tier].SecondsToNextRoad;
    // Near the top of Decimal's range the products below cannot be compared any more, so the last
    // tier is taken. Otherwise, a road at 4500 with an income of 100 passes 7000 and 5000 but not
    // 4000, which gives tier 1.
    if (roadPrice >= Decimal::Max() / longest || (income * longest).IsSaturated()) return tier;
    while (tier > 0 && roadPrice <= income * TruckTiers[tier].SecondsToNextRoad) --tier;
    return tier;
}

}  // namespace

void MoneyTruckController::Update() {
    _setIntervalTimer += Time::Delta();
    // Outside the big map the tier and the multiplier stay as they are.
    if (_setIntervalTimer > SecondsPerTierUpdate && IsBigMapMode()) UpdateTier();

    // While a reward is being paid the clock stops, or the visit could end in the middle of the
    // burst.
    if (!MoneyTruckActive || !_clickable) return;
    _timer -= Time::Delta();
    if (_timer <= 0) RemoveMoneyTruckFromGame();
}

void MoneyTruckController::UpdateTier() {
    _setIntervalTimer = 0;
    MoneyTruckSettingsIndex =
        TierFor(IntersectionUpgrade::Instance->Price, GainPerSecManager::Instance->GetCityGainPerSecMax());
    // Counts from the next visit on, as the current one keeps its _gain.
    _multiplier = TruckTiers[MoneyTruckSettingsIndex].Multiplier;
    RewardedAdsIntervalManager::Instance->MoneyTruckInterval = TruckTiers[MoneyTruckSettingsIndex].Interval;
}

void MoneyTruckController::AddMoneyTruckToGame() {
    MoneyTruckActive = true;
    _timer = MoneyTruckAppearTimer;
    UpgradeManager::Instance->MoneyTruckAmount = 1;
    MoneyTruckCanvasUI::Instance->ActivateMoneyTruckUI();
    SetGain();
    SDKManager::Instance->SendCustomEventLevelAsValue("MoneyTruckShowed", 0);
}

void MoneyTruckController::SetGain() {
    constexpr int RoundSum = 100;
    _gain = GainPerSecManager::Instance->GetCityGainPerSecMax() * _multiplier;
    // An income of 411 times 30 is 12330 and pays 12300. Sums up to 100 stay as they are, since
    // rounding down would turn 60 into nothing.
    if (_gain > RoundSum) _gain -= _gain % RoundSum;
}

void MoneyTruckController::RemoveMoneyTruckFromGame() {
    MoneyTruckActive = false;
    UpgradeManager::Instance->MoneyTruckAmount = 0;
    MoneyTruckCanvasUI::Instance->DisableMoneyTruckUI();
    MoneyTruckRemovedAction.Fire();
}

void MoneyTruckController::MoneyFlowAnimation(const Object& truck, Action act) {
    _clickable = false;
    MoneyManager::Instance->AddMoneyWithAnimation(_gain, {Vec2(Camera::Main()->WorldToScreen(truck.Position())), 0});
    After(CoinLegSeconds, [this, act = std::move(act)] {
        act();
        // Back on before the visit ends: MoneyTruckCanvas releases the truck only while this is
        // set, and the next visit's clock needs it too.
        _clickable = true;
        RemoveMoneyTruckFromGame();
    });
}

}  // namespace tolltown
