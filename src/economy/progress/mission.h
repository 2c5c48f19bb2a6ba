#pragma once

#include <string>
#include <vector>

namespace tolltown {

class Content;

/// What a mission counts. The "Unlock" kinds count merges, and are named after the level, from 0, that these make.
enum class MissionTypes {
    CarAdd,
    CarMerge,
    RoadUpgrade,
    IncomeUpgrade,
    GainMoney,
    BuyBuilding,
    UpgradeBuilding,
    AutoClick,
    DoubleGates,
    ExtraGate,
    UnlockCar2,
    UnlockCar3,
    UnlockCar4,
    UnlockBus1,
    UnlockBus2,
    UnlockTruck1,
    UnlockTruck2,
    UnlockTruck3,
    ReachXIncomeInSeconds,
    ClickXTimes,
    ClickMoneyTruck,
};

struct Mission {
    MissionTypes MissionType = MissionTypes::CarAdd;
    float CurrentValue = 0;
    float TargetValue = 1;
    std::string MissionText;
    std::string Icon;           ///< An emoji.
    float MissionXPReward = 0;  ///< Set when it is shown.
};

/// The missions of a content file, in play order.
std::vector<Mission> ReadMissions(const Content& file);

}  // namespace tolltown
