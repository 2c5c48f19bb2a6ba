#include "shell/tuning/tuning_names.h"

namespace tolltown {
namespace {

using enum MySecretSetting::SettingSaveType;

/// What every tiered upgrade reads after its family's prefix: the base price, the multipliers of its tiers and the
/// levels at which they take over.
constexpr std::pair<const char*, MySecretSetting::SettingSaveType> TierSuffixes[] = {
    {"BasePrice", Int},
    {"FirstMultiplier", Float},
    {"SecondMultiplier", Float},
    {"ThirdMultiplier", Float},
    {"FourthMultiplier", Float},
    {"FifthPriceMultiplier", Float},
    {"SecondMultiplierLevel", Int},
    {"ThirdMultiplierLevel", Int},
    {"FourthMultiplierLevel", Int},
    {"FifthMultiplierLevel", Int},
};

/// Each family, and the names that its reader takes besides those of its tiers.
const std::pair<const char*, std::vector<TuningName>> Families[] = {
    {"RoadUpgrade", {{"RoadUpgradeFirstPrice", Int}}},
    {"CarAdd",
     {{"CarAddAddedCarAmount", Int},
      {"StartCarCount", Int},
      {"BusAddAmountByCarAddLevel", Int},
      {"TruckAddAmountByCarAddLevel", Int},
      {"ExtraCarAmountPerIntersection", Int}}},
    {"CarMerge", {}},
    {"Income",
     {{"IncomeBaseIncome", Int},
      {"IncomeIncreaseAmountPlus", Int},
      {"IncomeIncreaseAmountMultiplier", Float},
      {"IncomeIncreaseAmountSecondMultiplier", Float},
      {"IncomeIncreaseAmountThirdMultiplier", Float},
      {"IncomeIncreaseAmountFourthMultiplier", Float},
      {"IncomeIncreaseAmountFifthMultiplier", Float},
      {"IncomeIncreaseAmountSecondMultiplierLevel", Int},
      {"IncomeIncreaseAmountThirdMultiplierLevel", Int},
      {"IncomeIncreaseAmountFourthMultiplierLevel", Int},
      {"IncomeIncreaseAmountFifthMultiplierLevel", Int},
      {"PriceFloor", Int}}},
    {"PrinterAdd", {}},
    {"PrinterIncome", {}},
    {"PrinterMerge", {}},
    {"PrinterSpeed", {}},
};

/// The readers of single values: vehicle incomes, experience, buildings, the map, the race and the switches.
const TuningName Singles[] = {
    {"GainMultiplierByCarLevel", Float},
    {"BusExtraGainAmount", Float},
    {"TruckExtraGainAmount", Float},
    {"XpRoadUpgrade", Int},
    {"XpAddCar", Int},
    {"XpMergeCar", Int},
    {"XpIncomeUpgrade", Int},
    {"XpMissions", Int},
    {"XpBuyBuilding", Int},
    {"XpUpgradeBuilding", Int},
    {"ShopLevel1Timer", Float},
    {"ShopLevel2Timer", Float},
    {"ShopLevel3Timer", Float},
    {"MapButtonActivateLevel", Int},
    {"RaceTargetRoad", Int},
    {"RacePanel2Visibility", Float},
    {"InterstitialsAfterPopup", Int},
    {"ABRoadEncounters", Int},
};

}  // namespace

const std::vector<TuningName>& TuningNames() {
    static const std::vector<TuningName> names = [] {
        std::vector<TuningName> all;
        for (const auto& [prefix, extras] : Families) {
            for (const auto& [suffix, type] : TierSuffixes) all.push_back({std::string(prefix) + suffix, type});
            all.insert(all.end(), extras.begin(), extras.end());
        }
        all.insert(all.end(), std::begin(Singles), std::end(Singles));
        return all;
    }();
    return names;
}

std::string BuyAreaPriceName(const std::string& buyAreaId) {
    return buyAreaId + "Price";
}

}  // namespace tolltown
