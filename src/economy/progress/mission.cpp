#include "economy/progress/mission.h"

#include "economy/wallet/money_text.h"
#include "engine/core/text.h"
#include "engine/storage/content.h"

namespace tolltown {

std::vector<Mission> ReadMissions(const Content& file) {
    std::vector<Mission> missions;
    for (const Content& entry : file["missions"].Items()) {
        const auto type = entry["kind"].OneOf<MissionTypes>({"CarAdd",
                                                             "CarMerge",
                                                             "RoadUpgrade",
                                                             "IncomeUpgrade",
                                                             "GainMoney",
                                                             "BuyBuilding",
                                                             "UpgradeBuilding",
                                                             "AutoClick",
                                                             "DoubleGates",
                                                             "ExtraGate",
                                                             "UnlockCar2",
                                                             "UnlockCar3",
                                                             "UnlockCar4",
                                                             "UnlockBus1",
                                                             "UnlockBus2",
                                                             "UnlockTruck1",
                                                             "UnlockTruck2",
                                                             "UnlockTruck3",
                                                             "ReachXIncomeInSeconds",
                                                             "ClickXTimes",
                                                             "ClickMoneyTruck"});
        const Content look = file["kinds"][entry["kind"].String()];
        const float target = entry["target"].Float(1);
        missions.push_back({.MissionType = type,
                            .TargetValue = target,
                            .MissionText = ReplaceAll(look["text"].String(), "{}", ShortMoney(target)),
                            .Icon = look["icon"].String()});
    }
    return missions;
}

}  // namespace tolltown
