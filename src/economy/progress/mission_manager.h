#pragma once

#include <memory>

#include "economy/progress/mission.h"
#include "engine/core/decimal.h"
#include "engine/ui/controls.h"
#include "traffic/vehicles/car_types.h"

namespace tolltown {

/// Shows the current mission and counts toward it. Each feature reports through a hook, which does nothing unless the
/// mission is of its kind. CityMissions says which mission comes next.
class MissionManager : public Manager<MissionManager> {
public:
    bool MissionsActive = false;
    float Multiplier = 1;

    Ref<Object> MissionPanel;  ///< Its first child is the card that moves.
    Ref<Text> MissionImage;
    Ref<Text> MissionText;
    Ref<Text> MissionXPRewardText;
    Ref<Text> MissionFillerText;
    Ref<Image> MissionFiller;
    Ref<Object> MissionCompleteTitle;  ///< Introduces the very first mission.

    /// Siblings of the card: where the first mission appears, where later ones do, and where they rest.
    Ref<Object> MissionFirstShowTransform;
    Ref<Object> MissionShowTransform;
    Ref<Object> MissionNormalTransform;

    // Hooks

    void OnCarAdded() { Count(MissionTypes::CarAdd); }
    void OnCarsMerged() { Count(MissionTypes::CarMerge); }
    void OnRoadUpgraded() { Count(MissionTypes::RoadUpgrade); }
    void OnIncomeUpgraded() { Count(MissionTypes::IncomeUpgrade); }
    void OnBuyBuilding() { Count(MissionTypes::BuyBuilding); }
    void OnUpgradeBuilding() { Count(MissionTypes::UpgradeBuilding); }
    void OnAutoClick() { Count(MissionTypes::AutoClick); }
    void OnDoubleGates() { Count(MissionTypes::DoubleGates); }
    void OnExtraGate() { Count(MissionTypes::ExtraGate); }
    void OnClickXTimes() { Count(MissionTypes::ClickXTimes); }
    void OnClickMoneyTruck() { Count(MissionTypes::ClickMoneyTruck); }
    void OnMoneyGained(const Decimal& amount);
    void OnCarsUnlocked(int carLevel, CarTypes carType);  ///< The level of the three that were merged.
    void OnReachXIncomeInSeconds(float amount);

    /// A mission that has already reached its target completes at once.
    void SetMission(std::shared_ptr<Mission> mission, int index, Action onMissionCompleted);
    void MissionValueChange(float change);

    /// Nothing counts until the next SetMission.
    void MissionsOver();
    void HideMissionPanel();
    void HideMissionPanelImmediatly() { MissionPanel->Hide(); }

    /// Each ends the mission, reached or not.
    void OnMissionCompleted();
    void ClaimMissionRewards();
    void ClaimMissionRewardsMultiplier() { OnMissionCompleted(); }

private:
    bool IsCounting(MissionTypes kind) const;
    void Count(MissionTypes kind);
    void ShowMissionPanel(bool isFirst);
    void RefreshBar();

    std::shared_ptr<Mission> _currentMission;  // None between missions.
    Action _onMissionCompleted;
};

/// A claim button whose multiplier runs down, until it is pressed or not worth showing any more.
class MissionCountDownButton : public Component {
public:
    Ref<Text> CounterText;
    Ref<Image> Filler;
    float MultiplierStart = 5;
    bool Counting = true;

    void Click();

    void OnEnable() override;
    void Update() override;

private:
    float _multiplier = 0;
};

}  // namespace tolltown
