#include "economy/progress/mission.h"

#include "economy/wallet/money_text.h"
#include "engine/core/text.h"
#include "engine/storage/content.h"

namespace tolltown {
namespace {

/// Progress is a float, which counts whole steps exactly only up to 2^24: a larger count could never be reached.
constexpr float MostSteps = 16'777'216;
/// A thousand times the price of the dearest state: more money than a whole game earns.
constexpr float MostMoney = 1e18f;

}  // namespace

std::vector<Mission> ReadMissions(const Content& file) {
    std::vector<Mission> missions;
    file.Only({"kinds", "missions"});
    for (const Content& entry : file["missions"].Items(1)) {
        // A mission is known by its place in the list, which saves hold: it has no id or name to give it.
        entry.Only({"kind", "target"});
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
        look.Only({"icon", "text"});
        const bool counted = type != MissionTypes::GainMoney && type != MissionTypes::ReachXIncomeInSeconds;
        const float target = entry["target"].Float(1, counted ? MostSteps : MostMoney);
        missions.push_back({.MissionType = type,
                            .TargetValue = target,
                            .MissionText = ReplaceAll(look["text"].String(), "{}", ShortMoney(target)),
                            .Icon = look["icon"].String()});
    }
    return missions;
}

}  // namespace tolltown
