/*
 * Works out what a print pass earns and what printer upgrades cost, and keeps the cash total.
 * Costs, levels and cash live in PrinterManager's progress record, and the cost getters change it:
 * they move the stored cost on by the factor of its tier.
 */
#include "printer/economy/game_economy_manager.h"

#include "printer/line/printer_manager.h"

namespace tolltown {
namespace {

struct CostTable {
    double Base;
    std::array<double, 5> Multipliers;
    std::array<int, 4> Bounds;  // The last level of each tier but the fifth.

    double Advance(double& cost, int level) const {
        // Finds the first bound that is not below the level: for heads, level 4 is still in the
        // doubling tier and level 5 moves to 1.15.
        const auto tier = std::ranges::lower_bound(Bounds, level) - Bounds.begin();
        const double next = level < 2 ? Base : cost * Multipliers[tier];
        if (next >= 1) cost = next;
        return cost;
    }
};

constexpr CostTable HeadCosts{5, {2, 1.15, 1.1, 1.08, 1.1}, {4, 16, 21, 41}};
constexpr CostTable MergeCosts{50, {2, 1.2, 1.1, 1.1, 1.1}, {2, 20, 50, 100}};
constexpr CostTable SpeedCosts{30, {2, 1.8, 1.3, 1.1, 1.07}, {3, 8, 98, 100}};
constexpr CostTable IncomeCosts{50, {2, 1.8, 1.35, 1.11, 1.09}, {5, 10, 20, 30}};

UpgradeCountData& Bought() {
    return PrinterManager::Instance->Progress.upgradeData;
}

}  // namespace

float GameEconomyManager::GetLinePrintReward(PrinterType size) const {
    const float reward = PrinterReward.Of(size);
    // Income level 1 adds nothing; at level 3 a base of 8 gives 8 + 8 * 2 * 0.2 = 11.2.
    return reward + reward * static_cast<float>(Bought().incomeUpgrade - 1) * RewardML;
}

double GameEconomyManager::GetAddPrinterCost() {
    const int heads = Bought().addPrinter - 1;
    return heads < 1 ? Bought().printerCost : HeadCosts.Advance(Bought().printerCost, heads);
}

double GameEconomyManager::GetMergeUpgradeCost() {
    return MergeCosts.Advance(Bought().mergeCost, Bought().mergeUpgrade);
}

double GameEconomyManager::GetSpeedUpgradeCost() {
    return SpeedCosts.Advance(Bought().speedCost, Bought().speedUpgrade);
}

double GameEconomyManager::GetIncomeUpgradeCost() {
    return IncomeCosts.Advance(Bought().incomeCost, Bought().incomeUpgrade);
}

double VirtualCurrencyManager::TotalCurrency() const {
    return PrinterManager::Instance->Progress.totalCash;
}

void VirtualCurrencyManager::AddCurrency(double amount) {
    // Removing 50 from 30 leaves 0, not -20. The total is stored before the event fires, so
    // listeners read the new one.
    PrinterManager::Instance->Progress.totalCash = std::max(TotalCurrency() + amount, 0.0);
    OnCurrencyChange.Fire();
}

}  // namespace tolltown
